/*
 * Works out where a section's page borders stand and turns them into filled rectangles. The box's
 * outer edges come first, measured from the page's edge or from the text margins, and each side is
 * then laid inward from them. Whether a page shows borders is a separate question that the
 * decorations do not ask, so callers have to combine the two.
 */
#include "standins/layout/pages/page_borders.h"

namespace standins::layout {
namespace {

double WidthOf(const BorderLine& line) { return line.Present() ? line.width : 0; }

/// The outer edges of the border box: a line's space lies between the page's edge and the line,
/// or between the line and the text.
struct OuterEdges {
  double top, left, bottom, right;
};

OuterEdges OuterEdgesOf(const PageBorderInput& in, const PageGeometry& page) {
  const BoxBorders& b = in.borders;
  // Here the space alone gives the outer edge, and the line's width goes inward from it.
  if (in.fromPageEdge)
    return {b.top.space, b.start.space, page.height - b.bottom.space, page.width - b.end.space};
  const double textLeft = page.marginLeft + page.gutter;
  // Measured from the text, the width counts too: a top margin of 72 with space 4 and width 1 puts
  // the outer edge at 67.
  return {page.marginTop - b.top.space - WidthOf(b.top), textLeft - b.start.space - WidthOf(b.start),
          page.height - page.marginBottom + b.bottom.space + WidthOf(b.bottom),
          page.width - page.marginRight + b.end.space + WidthOf(b.end)};
}

void AddSide(std::vector<Decoration>& out, const BorderLine& line, Rect rect, BorderJoin join) {
  // An absent side has width 0 and adds nothing, as does a box with no extent left.
  if (line.Present() && rect.width > 0 && rect.height > 0)
    out.push_back(Decoration{Decoration::Kind::Border, rect, line.color, line.pattern, join, line.shadow});
}

}  // namespace

bool ShowsPageBorders(const PageBorderInput& borders, bool firstOfSection) {
  switch (borders.pages) {
    case PageBorderPages::First:
      return firstOfSection;
    case PageBorderPages::AllButFirst:
      return !firstOfSection;
    case PageBorderPages::All:
      break;
  }
  return true;
}

std::vector<Decoration> PageBorderDecorations(const PageBorderInput& borders, const PageGeometry& geometry) {
  const BoxBorders& b = borders.borders;
  const OuterEdges edge = OuterEdgesOf(borders, geometry);
  const double top = WidthOf(b.top), bottom = WidthOf(b.bottom), left = WidthOf(b.start),
               right = WidthOf(b.end);
  const double width = edge.right - edge.left, height = edge.bottom - edge.top;
  std::vector<Decoration> out;
  // Sides span the whole box and overlap at the corners; the join carries the neighbours' widths
  // for the diagonal cut.
  AddSide(out, b.top, Rect{edge.left, edge.top, width, top}, BorderJoin{BoxEdge::Top, left, right});
  AddSide(out, b.bottom, Rect{edge.left, edge.bottom - bottom, width, bottom},
          BorderJoin{BoxEdge::Bottom, left, right});
  AddSide(out, b.start, Rect{edge.left, edge.top, left, height}, BorderJoin{BoxEdge::Left, top, bottom});
  AddSide(out, b.end, Rect{edge.right - right, edge.top, right, height},
          BorderJoin{BoxEdge::Right, top, bottom});
  return out;
}

}  // namespace standins::layout
