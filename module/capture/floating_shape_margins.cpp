/*
 * Gathers the page data of a floating shape into its element: first the page box, then the size of
 * the anchor's page, then side margins chosen by that size. Results collect in locals that start
 * with usable defaults and are stored after the guarded reads, so the element receives a complete
 * set even when Word fails midway.
 */
#include "module/capture/floating_shape_margins.h"

#include "module/include/errors/swallow.h"
#include "module/structmodel/shape_geometry.h"
#include "module/structmodel/shapes.h"
#include "platform/pdf/fixed.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// Letter, the reference page of the shape elements, in points.
constexpr float kLetterWidth = 612.0f;
constexpr float kLetterHeight = 792.0f;
/// The margin a shape keeps when its section's margins cannot be read.
constexpr float kDefaultMargin = 90.0f;

/// The page size and orientation of the anchor; what could not be read keeps Letter portrait.
struct AnchorPage {
  float width = kLetterWidth;
  float height = kLetterHeight;
  word::WdOrientation orientation = word::WdOrientation::Portrait;
};

AnchorPage ReadAnchorPage(const word::Range& anchor) {
  AnchorPage page;
  Swallow(ErrorKinds::Com, "AcquireFloatingShape", [&] {
    const word::PageSetup setup = anchor.PageSetup();
    page.width = static_cast<float>(setup.PageWidth());
    page.height = static_cast<float>(setup.PageHeight());
    page.orientation = setup.Orientation();
  });
  return page;
}

// All three conditions must hold: an A5 portrait page (about 420 by 595) qualifies, while A4
// (about 595 by 842) does not because it is taller than Letter.
bool IsSmallPortrait(const AnchorPage& page) {
  return page.width < kLetterWidth && page.height < kLetterHeight &&
         page.orientation == word::WdOrientation::Portrait;
}

SideMargins SectionMargins(const word::Range& anchor) {
  // Both margins are read as one value, so a failure on either gives 90 for both.
  return SwallowOr(ErrorKinds::Com, "AcquireFloatingShape", SideMargins{kDefaultMargin, kDefaultMargin}, [&] {
    const word::PageSetup setup = anchor.Sections().Item(1).PageSetup();
    return SideMargins{static_cast<float>(setup.LeftMargin()), static_cast<float>(setup.RightMargin())};
  });
}

}  // namespace

SideMargins WidenMarginsToLetter(float pageWidth, float leftMargin, float rightMargin) {
  const float margins = leftMargin + rightMargin;
  // The spare width is what Letter leaves beside the text: a page 400 wide with margins 40 and 60
  // has 300 of text and 312 to spare, split into 124.8 and 187.2.
  const float spare = kLetterWidth - (pageWidth - margins);
  // Without margins there is no ratio, and dividing by their sum would be a division by zero.
  if (margins == 0.0f) return {spare / 2.0f, spare / 2.0f};
  return {spare * leftMargin / margins, spare * rightMargin / margins};
}

void SetShapePageGeometry(CNonInlineShape& element, const word::Shape& shape, const word::Range& anchor) {
  SideMargins margins{kDefaultMargin, kDefaultMargin};
  AnchorPage page;
  Swallow(ErrorKinds::Com, "AcquireFloatingShape", [&] {
    ComputeShapePageBox(element, shape);
    page = ReadAnchorPage(anchor);
    if (IsSmallPortrait(page)) {
      const word::PageSetup setup = anchor.PageSetup();
      margins = WidenMarginsToLetter(page.width, static_cast<float>(setup.LeftMargin()),
                                     static_cast<float>(setup.RightMargin()));
    } else {
      margins = SectionMargins(anchor);
    }
  });
  // In 16.16 form the default margin of 90 points is stored as 5898240.
  element.m_leftMarginOffset = pdf::FloatToFixed(margins.left);
  element.m_rightMarginOffset = pdf::FloatToFixed(margins.right);
  // Widening affects the margins only; the page size is stored as it was read.
  element.m_pageHeight = page.height;
  element.m_pageWidth = page.width;
}

}  // namespace vlmx
