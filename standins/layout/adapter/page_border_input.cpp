/*
 * Copies a section's page borders into the layout's input, converting each side's line and the
 * choice of pages.
 */
#include "standins/layout/adapter/page_border_input.h"

#include "standins/layout/adapter/border_line.h"

namespace standins::layout {
namespace {

PageBorderPages PagesOf(document::PageBorderPages pages) {
  if (pages == document::PageBorderPages::First) return PageBorderPages::First;
  if (pages == document::PageBorderPages::AllButFirst) return PageBorderPages::AllButFirst;
  // A value that is neither of the two above puts the borders on every page.
  return PageBorderPages::All;
}

}  // namespace

PageBorderInput PageBordersOf(const document::Document& document, const document::PageBorders& borders) {
  const document::BorderSet& sides = borders.borders;
  PageBorderInput out;
  // The sides are matched by place, in the order top, bottom, left, right; swapping two would
  // still compile.
  out.borders = BoxBorders{PageBorderLineOf(document, sides.top), PageBorderLineOf(document, sides.bottom),
                           PageBorderLineOf(document, sides.left), PageBorderLineOf(document, sides.right)};
  out.fromPageEdge = borders.fromPageEdge;
  out.pages = PagesOf(borders.pages);
  out.behindText = borders.behindText;
  return out;
}

}  // namespace standins::layout
