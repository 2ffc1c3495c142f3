/*
 * Finds the page and the rectangle of a media shape by asking Word through its object model.
 * PlaceMediaObjectFromWord resolves the record's id to a floating or inline shape,
 * GetRangePageIndex gets the page, and one of the two box methods fills annotRect. Positions come
 * from Word's Information property, mostly read from the selection, so ranges and shapes are
 * selected before they are measured and the user's selection moves. The rectangle is left, top,
 * right, bottom in points from the page's top left corner.
 */
#include "module/media/word_media_locator.h"

#include <cmath>
#include <cstdlib>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/media_records.h"
#include "module/marking/shape_walk.h"
#include "platform/com/error.h"
#include "platform/word/all.h"

namespace vlmx {
namespace {

/// Word's special values of Shape.Left for a shape aligned left, right or centred.
constexpr int32_t kAlignedLeft = -999998;
constexpr int32_t kAlignedRight = -999996;
constexpr int32_t kCentred = -999995;
/// Information values: page of the end, positions from the page's left and top edge.
constexpr int32_t kEndPage = 3;
constexpr int32_t kFromPageLeft = 5;
constexpr int32_t kFromPageTop = 6;
// Word's Information answers -1 when it cannot give a position. The helpers here return the same
// value for "not determined", so it can be compared exactly.
constexpr float kUnknownPosition = -1.0f;
constexpr int32_t kGutterLeft = 0;
constexpr int32_t kGutterRight = 2;
/// π/180 with π as 3.1415926535; the turn is taken as 361 less the rotation.
constexpr double kRadiansPerDegree = 0.017453292519444445;
constexpr double kTurnBase = 361.0;
constexpr int32_t kGroupShape = 6;

word::Document DocumentOf(const CConversionContext& context) {
  if (!context.wordDocument) throw com::Error(com::E_POINTER, "PlaceMediaObjectFromWord");
  return word::Document(context.wordDocument);
}

// Stops with a COM error when no conversion is running, so callers can use the reference without a
// test.
const CConversionContext& Conversion() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "PlaceMediaObjectFromWord");
  return *g_pConversionContext;
}

float InformationOf(const com::Dispatch& span, int32_t kind) { return span.Get<float>(u"Information", kind); }

/// Shape.Left by alignment; -1 when the shape is not aligned.
float AlignedLeft(const com::Dispatch& setup, int32_t left, float width) {
  const auto pageWidth = setup.Get<float>(u"PageWidth");
  const auto leftMargin = setup.Get<float>(u"LeftMargin");
  const auto rightMargin = setup.Get<float>(u"RightMargin");
  // An ordinary Left value is a distance, not an alignment code, and is left to RelativeLeft.
  if (left != kAlignedLeft && left != kAlignedRight && left != kCentred) return kUnknownPosition;
  const auto gutter = setup.Get<float>(u"Gutter");
  const auto gutterPosition = static_cast<int32_t>(setup.Get<float>(u"GutterPos"));
  if (left == kAlignedLeft) return gutterPosition == kGutterLeft ? leftMargin + gutter : leftMargin;
  // Centres the shape between the margins: page width 612, margins of 72, no gutter and width 100
  // give (612 - 72 - 72 - 100) * 0.5 + 72 = 256.
  if (left == kCentred) return (pageWidth - leftMargin - rightMargin - gutter - width) * 0.5f + leftMargin;
  float x = pageWidth - rightMargin - width;
  if (gutterPosition == kGutterLeft) x += gutter;
  if (gutterPosition == kGutterRight) x -= gutter;
  return x;
}

float RelativeLeft(const word::Shape& shape, const com::Dispatch& anchor, const com::Dispatch& setup,
                   int32_t left) {
  const auto leftMargin = setup.Get<float>(u"LeftMargin");
  const auto shapeLeft = static_cast<float>(shape.Left());
  // Word's codes for what Left is measured from: 0 margin, 1 page, 2 column, 3 character.
  switch (shape.RelativeHorizontalPosition()) {
    case 0:
      return leftMargin + shapeLeft;
    case 1:
      return shapeLeft;
    case 2: {
      if (left == 0 || static_cast<float>(left) > leftMargin) return leftMargin + shapeLeft;
      // With a left margin of 72 and a Left of 36, an anchor at 72 gives 108, while an anchor at
      // 320, as in a later column, gives 320.
      const float x = InformationOf(anchor, kFromPageLeft);
      return x == leftMargin ? leftMargin + shapeLeft : x;
    }
    case 3:
      return InformationOf(anchor, kFromPageLeft);
    default:
      return kUnknownPosition;
  }
}

/// The size turned by the shape's rotation and widened by its 3-D depth.
std::pair<float, float> OuterSize(const word::Shape& shape, float width, float height) {
  float w = width, h = height;
  if (const double rotation = shape.Rotation(); rotation != 0) {
    const double theta = (kTurnBase - rotation) * kRadiansPerDegree;
    // The upright box around the turned rectangle: each side is the sum of the projected width and
    // height. The absolute values make it independent of the quadrant.
    w = static_cast<float>(std::abs(width * std::cos(theta)) + std::abs(height * std::sin(theta)));
    h = static_cast<float>(std::abs(height * std::cos(theta)) + std::abs(width * std::sin(theta)));
  }
  // Depth is optional. Everything is read before w and h change, so a COM failure leaves the
  // turned size as it was.
  Swallow(ErrorKinds::Com, "GetFloatingShapeBox depth", [&] {
    const com::Dispatch threeD(shape.Get<com::Ptr<com::IDispatch>>(u"ThreeD"));
    if (!threeD || threeD.Get<int32_t>(u"Visible") == 0 || static_cast<int32_t>(shape.Type()) == kGroupShape)
      return;
    // Halved as a whole number: a depth of 37 adds 18 to both width and height.
    const int32_t depth = static_cast<int32_t>(threeD.Get<float>(u"Depth")) / 2;
    w += static_cast<float>(depth);
    h += static_cast<float>(depth);
  });
  return {w, h};
}

}  // namespace

bool WordMediaLocator::PlaceMediaObjectFromWord(MediaAnnotParams& record, int32_t& pageIndex) {
  // Ids count from 1, as Word's collections do.
  if (record.id <= 0) return false;
  const word::Document document = DocumentOf(Conversion());
  const int32_t floating = document.Shapes().Count();
  bool found = false;
  if (!record.isInline) {
    if (record.id > floating) return false;
    const word::Shape shape = document.Shapes().Item(record.id);
    if (!shape) return false;
    GetRangePageIndex(shape.Anchor(), pageIndex);
    GetFloatingShapeBox(record, shape);
    found = true;
  } else {
    // Ids number the floating shapes first and the inline shapes after them. With 3 floating
    // shapes, id 4 is the first inline shape.
    int32_t k = record.id - floating;
    word::InlineShape shape;
    const int32_t inMainText = document.InlineShapes().Count();
    if (k <= inMainText) {
      shape = document.InlineShapes().Item(k);
    } else {
      // Shapes outside the main text follow those inside it, and k drops by the count of each
      // range passed. With 3 floating and 2 inline shapes in the main text, id 7 starts as k = 4
      // and becomes 2 here, the second shape of the ranges walked below.
      k -= inMainText;
      for (word::Range text = FindNextShape(document, true); text && !shape;
           text = FindNextShape(document, false)) {
        const word::InlineShapes shapes = text.InlineShapes();
        if (k <= shapes.Count())
          shape = shapes.Item(k);
        else
          k -= shapes.Count();
      }
    }
    // The id was larger than the number of shapes found in all ranges.
    if (!shape) return false;
    // Must come before the box is measured: it selects the range, and the box method then replaces
    // that selection with the shape.
    GetRangePageIndex(shape.Range(), pageIndex);
    GetInlineShapeBox(record, shape);
    found = true;
  }
  // Reached only when a shape was found; the early returns leave placed as the caller had it.
  record.placed = found;
  return found;
}

word::Selection WordMediaLocator::ActiveSelection() const {
  if (!marking_.document) throw com::Error(com::E_POINTER, "PlaceMediaObjectFromWord selection");
  return word::Document(marking_.document).ActiveWindow().Selection();
}

void WordMediaLocator::GetRangePageIndex(const word::Range& range, int32_t& pageIndex) {
  range.Select();
  // The index counts from 0 at the first converted page: page 5 with firstPage 3 gives 2. A
  // firstPage below 1 counts as 1, and a page before the first one gives a negative index.
  const int32_t first = std::max(Conversion().settings.firstPage, 1);
  pageIndex = static_cast<int32_t>(InformationOf(ActiveSelection(), kEndPage)) - first;
}

void WordMediaLocator::GetFloatingShapeBox(MediaAnnotParams& record, const word::Shape& shape) {
  const word::Range anchor = shape.Anchor();
  shape.Select();
  const word::Selection selection = ActiveSelection();
  const auto width = static_cast<float>(shape.Width());
  const auto height = static_cast<float>(shape.Height());
  const auto left = static_cast<int32_t>(shape.Left());
  const com::Dispatch setup(anchor.Get<com::Ptr<com::IDispatch>>(u"PageSetup"));
  float x0 = AlignedLeft(setup, left, width);
  // Alignment codes are tried first, since adding such a code to a margin as if it were a distance
  // would put the box far off the page.
  if (x0 == kUnknownPosition) x0 = RelativeLeft(shape, anchor, setup, left);
  float* box = record.annotRect;
  // Word's codes for what Top is measured from: 0 margin, 1 page, 2 paragraph, 3 line. For the
  // last two the position is measured from the selection, and an unknown code leaves box[1]
  // unchanged.
  switch (shape.RelativeVerticalPosition()) {
    case 0:
      box[1] = setup.Get<float>(u"TopMargin") + static_cast<float>(shape.Top());
      break;
    case 1:
      box[1] = static_cast<float>(shape.Top());
      break;
    case 2:
    case 3: {
      const auto pageHeight = setup.Get<float>(u"PageHeight");
      box[1] = InformationOf(selection, kFromPageTop);
      // Moves a shape that would run off the bottom back up: page height 792, top 700 and height
      // 150 give 642. A page height of 0 turns this off.
      if (pageHeight != 0 && box[1] + height > pageHeight) box[1] = pageHeight - height;
      break;
    }
    default:
      break;
  }
  const auto [outerWidth, outerHeight] = OuterSize(shape, width, height);
  box[0] = x0;
  box[2] = x0 + outerWidth;
  box[3] = box[1] + outerHeight;
}

bool WordMediaLocator::GetInlineShapeBox(MediaAnnotParams& record, const word::InlineShape& shape) {
  const word::Range range = shape.Range();
  shape.Select();
  const word::Selection selection = ActiveSelection();
  const bool mainText = range.StoryType() == word::WdStoryType::MainText;
  const com::Dispatch setup(range.Get<com::Ptr<com::IDispatch>>(u"PageSetup"));
  // Tries the selection, then the shape's range, and last the page margin. The margin is used only
  // in the main text, because it says nothing about where a header or text box lies.
  auto position = [&](int32_t kind, const char16_t* margin) {
    float value = InformationOf(selection, kind);
    if (value == kUnknownPosition) value = InformationOf(range, kind);
    if (value == kUnknownPosition && mainText) value = setup.Get<float>(margin);
    return value;
  };
  float* box = record.annotRect;
  box[0] = position(kFromPageLeft, u"LeftMargin");
  box[1] = position(kFromPageTop, u"TopMargin");
  // Only when both coordinates are unknown outside the main text does this give up, leaving box[2]
  // and box[3] unset.
  if (box[0] == kUnknownPosition && box[1] == kUnknownPosition &&
      selection.StoryType() != word::WdStoryType::MainText)
    return false;
  box[2] = box[0] + static_cast<float>(shape.Width());
  box[3] = box[1] + static_cast<float>(shape.Height());
  return true;
}

}  // namespace vlmx
