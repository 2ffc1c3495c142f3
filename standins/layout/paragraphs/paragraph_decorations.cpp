/*
 * Turns the shading and borders of a placed paragraph fragment into rectangles, and moves placed
 * items about the page. The box is worked out first from indents, border spaces, line heights and
 * insets; shading fills it and the borders are set against its edges. These rectangles are in the
 * same coordinates as the fragment, so a move must shift them along with it, down through table
 * rows and cells.
 */
#include "standins/layout/paragraphs/paragraph_decorations.h"

namespace standins::layout {
namespace {

void Move(Rect& rect, double dx, double dy) {
  rect.x += dx;
  rect.y += dy;
}

void Translate(ParagraphFragment& fragment, double dx, double dy) {
  fragment.x += dx;
  fragment.y += dy;
  for (Decoration& decoration : fragment.decorations) Move(decoration.rect, dx, dy);
}

void Translate(TableFragment& table, double dx, double dy) {
  Move(table.rect, dx, dy);
  for (RowFragment& row : table.rows) {
    Move(row.rect, dx, dy);
    for (CellFragment& cell : row.cells) {
      Move(cell.rect, dx, dy);
      // Calls the overload for page items, which comes back here for a table inside a cell.
      for (PageItem& item : cell.content) Translate(item, dx, dy);
    }
  }
}

// An absent border adds nothing, so a caller may pass a rectangle made from its width without
// checking first.
void AddBorder(std::vector<Decoration>& out, const BorderLine& border, Rect rect, BorderJoin join) {
  if (border.Present())
    out.push_back(
        Decoration{Decoration::Kind::Border, rect, border.color, border.pattern, join, border.shadow});
}

double WidthOf(const BorderLine& line) { return line.Present() ? line.width : 0; }

}  // namespace

std::vector<Decoration> DecorationsOf(const ParagraphFragment& fragment) {
  const ParagraphLayout& layout = *fragment.paragraph;
  const ParagraphProperties& properties = layout.properties;
  const BoxBorders& borders = properties.borders;
  if (!borders.Any() && !borders.between.Present() && properties.shading == kAutomaticColor) return {};
  // In a border group the paragraph above draws the line between the two, and `insetTop` is 0 here
  // to match.
  const bool top = !fragment.continued && !properties.bordersJoinPrevious && borders.top.Present();
  // Inside a border group the between border stands where the bottom border would.
  const BorderLine& below = properties.bordersJoinNext ? borders.between : borders.bottom;
  const bool bottom = !fragment.continues && below.Present();
  // Start and end follow the reading direction, left and right do not: in right-to-left text a
  // start indent of 36 is taken from the right side.
  const double startIndent = properties.rightToLeft ? properties.endIndent : properties.startIndent;
  const double endIndent = properties.rightToLeft ? properties.startIndent : properties.endIndent;
  const BorderLine& left = properties.rightToLeft ? borders.end : borders.start;
  const BorderLine& right = properties.rightToLeft ? borders.start : borders.end;
  Rect box;
  // With x 72, box width 400, indents 20 and 10 and border spaces of 4, the box starts at 88 and
  // is 378 wide.
  box.x = fragment.x + startIndent - (left.Present() ? left.space : 0);
  box.width = layout.boxWidth - startIndent - endIndent + (left.Present() ? left.space : 0) +
              (right.Present() ? right.space : 0);
  // The fragment's y is the top of its first line, so the top inset lies above it.
  box.y = fragment.y - (top ? layout.insetTop : 0);
  double height = 0;
  for (size_t i = 0; i < fragment.lineCount; ++i) height += fragment.LineAt(i).height;
  box.height = height + (top ? layout.insetTop : 0) + (bottom ? layout.insetBottom : 0);
  std::vector<Decoration> out;
  if (properties.shading != kAutomaticColor)
    out.push_back(Decoration{Decoration::Kind::Shading, box, properties.shading});
  // The top and bottom run over the corners of the sides, which meet them in a mitre; the line
  // between paragraphs of a group stops at the sides, which run on past it.
  const double leftWidth = WidthOf(left), rightWidth = WidthOf(right);
  // A side gets a corner width only where a top or bottom border meets it; at a cut or a group
  // line it gets 0.
  const double topCorner = top ? borders.top.width : 0;
  const double bottomCorner = bottom && !properties.bordersJoinNext ? below.width : 0;
  if (top)
    AddBorder(out, borders.top,
              Rect{box.x - leftWidth, box.y, box.width + leftWidth + rightWidth, borders.top.width},
              BorderJoin{BoxEdge::Top, leftWidth, rightWidth});
  if (bottom && properties.bordersJoinNext) {
    AddBorder(out, below, Rect{box.x, box.Bottom() - below.width, box.width, below.width},
              BorderJoin{BoxEdge::Bottom});
  } else if (bottom) {
    AddBorder(
        out, below,
        Rect{box.x - leftWidth, box.Bottom() - below.width, box.width + leftWidth + rightWidth, below.width},
        BorderJoin{BoxEdge::Bottom, leftWidth, rightWidth});
  }
  // The sides lie outside the box, while the top and bottom lie within its height, which counts
  // their insets.
  AddBorder(out, left, Rect{box.x - left.width, box.y, left.width, box.height},
            BorderJoin{BoxEdge::Left, topCorner, bottomCorner});
  AddBorder(out, right, Rect{box.Right(), box.y, right.width, box.height},
            BorderJoin{BoxEdge::Right, topCorner, bottomCorner});
  return out;
}

void Translate(PageItem& item, double dx, double dy) {
  if (auto* paragraph = std::get_if<ParagraphFragment>(&item.content)) return Translate(*paragraph, dx, dy);
  // The table is moved in place through a shared pointer, so every holder of it sees the move.
  if (auto* table = std::get_if<std::shared_ptr<TableFragment>>(&item.content)) Translate(**table, dx, dy);
}

}  // namespace standins::layout
