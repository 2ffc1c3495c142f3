/*
 * Computes the page box of a floating shape from Word's position settings, in points with the
 * vertical axis running down. The left side comes from an alignment code if there is one,
 * otherwise from an offset relative to margin, page, column or character; the top comes from a
 * similar offset. The size is then enlarged for rotation and 3D depth, right and bottom are
 * derived from it, and the finished box is padded for the outline.
 */
#include <cmath>

#include "module/include/errors/swallow.h"
#include "module/structmodel/page_setup_queries.h"
#include "module/structmodel/shape_geometry.h"
#include "module/structmodel/shapes.h"
#include "platform/com/value_conversion.h"
#include "platform/word/application.h"
#include "platform/word/constants.h"
#include "platform/word/document.h"
#include "platform/word/range.h"
#include "platform/word/selection.h"
#include "platform/word/shapes.h"
#include "platform/word/window.h"

namespace vlmx {

namespace {

enum Side { kLeft, kTop, kRight, kBottom };

/// Word's special values of Shape.Left.
constexpr int32_t kAlignLeft = -999998;
constexpr int32_t kAlignRight = -999996;
constexpr int32_t kAlignCenter = -999995;
constexpr float kGutterLeft = 0.0f;
constexpr float kGutterRight = 2.0f;
/// Radians per degree, with pi taken as 3.1415926535.
constexpr double kRadiansPerDegree = 0.017453292519444445;
/// The outline of a group, and the space kept around every outline.
constexpr float kGroupOutline = 0.75f;
constexpr float kOutlineSpace = 4.0f;

enum HorizontalRelation { kToMargin = 0, kToPage = 1, kToColumn = 2, kToCharacter = 3 };
enum VerticalRelation { kBelowMargin = 0, kBelowPage = 1, kBelowParagraph = 2, kBelowLine = 3 };

float RangeInformation(const word::Range& range, word::WdInformation which) {
  return com::FromVariant<float>(range.Information(which).ConvertedTo(com::VT_R4));
}

struct PageFrame {
  float width, leftMargin, rightMargin, gutter, gutterPos;
};

PageFrame ReadPageFrame(const word::Range& anchor) {
  return {PageWidthOfRange(anchor), PageSetupLeftMargin(anchor), PageSetupRightMargin(anchor),
          PageSetupGutter(anchor), PageSetupGutterPos(anchor)};
}

// Returns -1 when the value is an ordinary offset and not an alignment code, which tells the
// caller to use RelativeLeft instead.
float AlignedLeft(int32_t alignment, const PageFrame& page, float width) {
  switch (alignment) {
    case kAlignLeft:
      return page.leftMargin + (page.gutterPos == kGutterLeft ? page.gutter : 0.0f);
    case kAlignRight: {
      const float left = page.width - page.rightMargin - width;
      if (page.gutterPos == kGutterLeft) return left + page.gutter;
      if (page.gutterPos == kGutterRight) return left - page.gutter;
      return left;
    }
    case kAlignCenter:
      // Centres the shape between the margins: page width 612, margins of 72, no gutter and a
      // width of 200 give (468 - 200) * 0.5 + 72 = 206.
      return ((page.width - page.leftMargin - page.rightMargin - page.gutter) - width) * 0.5f +
             page.leftMargin;
    default:
      return -1.0f;
  }
}

// Prefers the position Word reports for the selected shape over margin plus offset. As a side
// effect, the shape stays selected in Word.
float ColumnRelativeLeft(const word::Shape& shape, const PageFrame& page, float left) {
  const float fallback = page.leftMargin + left;
  // Offsets that truncate to zero, or that exceed the left margin, are settled without touching
  // the selection.
  if (static_cast<int32_t>(left) == 0 || page.leftMargin < left) return fallback;
  return SwallowOr(ErrorKinds::Com, "ComputeShapePageBox", fallback, [&] {
    shape.Select();
    const word::Selection selection = shape.Anchor().Parent().ActiveWindow().Selection();
    const float measured = com::FromVariant<float>(
        selection.Information(word::WdInformation::HorizontalPositionRelativeToPage).ConvertedTo(com::VT_R4));
    // A reading equal to the left margin is not used. With a margin of 72 and an offset of 36, a
    // reading of 72 gives 108, while a reading of 90 gives 90. A COM error also gives 108.
    return measured == page.leftMargin ? fallback : measured;
  });
}

float RelativeLeft(const word::Shape& shape, const word::Range& anchor, const PageFrame& page, float left) {
  switch (shape.RelativeHorizontalPosition()) {
    case kToMargin:
      return page.leftMargin + left;
    case kToPage:
      return left;
    case kToColumn:
      return ColumnRelativeLeft(shape, page, left);
    case kToCharacter:
      return RangeInformation(anchor, word::WdInformation::HorizontalPositionRelativeToPage) + left;
    default:
      return -1.0f;
  }
}

/// The top for the vertical relations Word measures from; false for the others.
bool RelativeTop(const word::Shape& shape, const word::Range& anchor, float height, float& top) {
  const float t = static_cast<float>(shape.Top());
  switch (shape.RelativeVerticalPosition()) {
    case kBelowMargin:
      top = PageSetupTopMargin(anchor) + t;
      return true;
    case kBelowPage:
      top = t;
      return true;
    case kBelowParagraph:
    case kBelowLine: {
      top = RangeInformation(anchor, word::WdInformation::VerticalPositionRelativeToPage) + t;
      const float pageHeight = PageHeightOfRange(anchor);
      // Pushes a shape that would run off the page back up: on a page 792 high, a top of 700 with
      // a height of 200 becomes 592. The margin and page relations are not limited this way.
      if (pageHeight != 0.0f && top + height > pageHeight) top = pageHeight - height;
      return true;
    }
    default:
      return false;
  }
}

void AdjustSizeForRotation(CNonInlineShape& shape, const word::Shape& wordShape) {
  const double rotation = wordShape.Rotation();
  if (rotation == 0.0) return;
  const double theta = (361.0 - rotation) * kRadiansPerDegree;
  // Both results need the size before rotation, so it is copied before m_width is overwritten.
  const double width = shape.m_width;
  const double height = shape.m_height;
  // Each side of the upright rectangle around the rotated shape is the sum of the projections of
  // both original sides; the absolute values make it independent of the quadrant.
  shape.m_width = std::fabs(height * std::sin(theta)) + std::fabs(width * std::cos(theta));
  shape.m_height = std::fabs(width * std::sin(theta)) + std::fabs(height * std::cos(theta));
}

void AdjustSizeFor3DDepth(CNonInlineShape& shape, const word::Shape& wordShape) {
  Swallow(ErrorKinds::Com, "AdjustSizeFor3DDepth", [&] {
    const word::ThreeDFormat threeD = wordShape.ThreeD();
    if (threeD.Visible() == 0 || wordShape.Type() == word::MsoShapeType::Group) return;
    // The depth is truncated and then halved as an integer, so 37.5 adds 18. It is read before
    // either size changes, so a COM error leaves both as they were.
    const int32_t depth = static_cast<int32_t>(threeD.Get<double>(u"Depth")) / 2;
    shape.m_width += depth;
    shape.m_height += depth;
  });
}

// If the outline cannot be read, the weight counts as 0 and the box still gets the fixed space.
float OutlineWeight(const word::Shape& shape) {
  return SwallowOr(ErrorKinds::Com, "ComputeShapePageBox", 0.0f, [&] {
    if (shape.Type() == word::MsoShapeType::Group) return kGroupOutline;
    return static_cast<float>(shape.Line().Weight());
  });
}

}  // namespace

void ComputeShapePageBox(CNonInlineShape& shape, const word::Shape& wordShape) {
  const word::Range anchor = wordShape.Anchor();
  shape.m_width = wordShape.Width();
  shape.m_height = wordShape.Height();
  const auto left = static_cast<float>(wordShape.Left());
  const PageFrame page = ReadPageFrame(anchor);
  // The alignment codes are small enough for a float to hold exactly, so the cast back to an
  // integer still matches them.
  float boxLeft = AlignedLeft(static_cast<int32_t>(left), page, static_cast<float>(shape.m_width));
  if (boxLeft == -1.0f) boxLeft = RelativeLeft(wordShape, anchor, page, left);
  shape.m_box[kLeft] = boxLeft;
  RelativeTop(wordShape, anchor, static_cast<float>(shape.m_height), shape.m_box[kTop]);
  // Left and top are placed with Word's unadjusted size; only right and bottom, computed below,
  // see the enlarged one.
  AdjustSizeForRotation(shape, wordShape);
  AdjustSizeFor3DDepth(shape, wordShape);
  shape.m_box[kRight] = shape.m_box[kLeft] + static_cast<float>(shape.m_width);
  shape.m_box[kBottom] = shape.m_box[kTop] + static_cast<float>(shape.m_height);
  // A group gets 0.75 + 4 = 4.75 points on each side. The padding goes into the box only, while
  // m_width and m_height stay without it.
  const float space = OutlineWeight(wordShape) + kOutlineSpace;
  shape.m_box[kLeft] -= space;
  shape.m_box[kTop] -= space;
  shape.m_box[kRight] += space;
  shape.m_box[kBottom] += space;
}

}  // namespace vlmx
