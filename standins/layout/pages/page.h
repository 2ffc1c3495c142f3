// The laid-out pages: what the engine draws and the printer prints.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "standins/layout/floats/float_object.h"
#include "standins/layout/input/section_input.h"
#include "standins/layout/paragraphs/paragraph_layout.h"
#include "standins/layout/position.h"

namespace standins::layout {

/// A rectangle on a page, points from the page's top-left corner, y downwards.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
  /// Whether the two rectangles share some area.
  bool Overlaps(const Rect& other) const {
    return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
  }
};

/// The side of a box that a border line runs along.
enum class BoxEdge : uint8_t { Top, Bottom, Left, Right };

/// How a border side meets the sides next to it. Its rectangle runs over the corners, and the
/// widths of the meeting sides there (0 where none meets it) cut it on the diagonal from the
/// box's outer corner, so that the lines of two sides join in a mitre. `start` is the left end
/// of a top or bottom side and the top end of a left or right one.
struct BorderJoin {
  BoxEdge edge = BoxEdge::Top;
  double start = 0, end = 0;
};

/// A filled rectangle: shading, or a border or rule line drawn as a thin fill.
struct Decoration {
  enum class Kind : uint8_t { Shading, Border, Rule };
  Kind kind = Kind::Shading;
  Rect rect;
  Color color = kAutomaticColor;
  BorderPattern pattern = BorderPattern::Solid;  ///< How a border is drawn in its rectangle.
  BorderJoin join;                               ///< Where a border meets its neighbours.
  bool shadow = false;                           ///< A border casts a shadow beyond its box.
};

/// Where on the page a piece of content stands.
enum class Region : uint8_t { Body, Header, Footer, Footnote, Endnote, TextBox };

/// Some lines of a paragraph on one page.
struct ParagraphFragment {
  StoryId story;
  std::shared_ptr<const ParagraphLayout> paragraph;
  uint32_t firstLine = 0;
  uint32_t lineCount = 0;
  double x = 0;  ///< The paragraph box's left edge on the page.
  double y = 0;  ///< The top of the first line on the page.
  Region region = Region::Body;
  bool continued = false;  ///< The paragraph began on an earlier page or column.
  bool continues = false;  ///< The paragraph goes on on a later page or column.
  std::vector<Decoration> decorations;

  /// Line `index` of the fragment, from 0.
  const Line& LineAt(size_t index) const { return paragraph->lines[firstLine + index]; }
  /// The top of that line on the page.
  double TopOf(size_t index) const { return y + LineAt(index).top - LineAt(0).top; }
};

struct TableFragment;

/// A paragraph fragment or a table fragment.
struct PageItem {
  std::variant<ParagraphFragment, std::shared_ptr<TableFragment>> content;

  const ParagraphFragment* Paragraph() const { return std::get_if<ParagraphFragment>(&content); }
  const TableFragment* Table() const {
    const auto* table = std::get_if<std::shared_ptr<TableFragment>>(&content);
    return table != nullptr ? table->get() : nullptr;
  }
};

/// A cell of a row on one page.
struct CellFragment {
  int32_t cell = 0;        ///< Index of the cell in its row.
  int32_t gridColumn = 0;  ///< First grid column it covers.
  int32_t gridSpan = 1;
  Rect rect;
  Color shading = kAutomaticColor;
  BoxBorders borders;
  bool mergedBelow = false;  ///< The cell goes on into the rows below (a vertical merge).
  bool covered = false;      ///< Covered by a merge from above: kept for position queries, never drawn.
  std::vector<PageItem> content;
};

/// A row of a table on one page.
struct RowFragment {
  int32_t row = 0;
  Position markPosition = 0;     ///< Story position of the end-of-row mark, as laid out.
  bool repeatedHeading = false;  ///< A heading row printed again at the top of a later page.
  bool continued = false;        ///< The row began on an earlier page.
  bool continues = false;        ///< The row goes on on a later page.
  Rect rect;
  std::vector<CellFragment> cells;
};

/// The rows of a table that lie on one page.
struct TableFragment {
  StoryId story;
  int32_t table = 0;
  Rect rect;
  bool continued = false;
  bool continues = false;
  std::vector<RowFragment> rows;
};

/// The text of one member of a floating group, where the member stands on the page.
struct MemberText {
  int32_t member = 0;  ///< The member's place among all of the group's members, counted depth first.
  Rect frame;
  std::vector<PageItem> content;
  /// Where the text shows in a box that does not grow to its text; none for one that grows.
  std::optional<Rect> textClip;
};

/// A floating object on a page.
struct FloatFragment {
  int32_t id = -1;
  Rect rect;
  WrapMode wrap = WrapMode::Square;
  bool drawable = true;
  Position anchor = 0;  ///< Story position of the anchor in `story`.
  StoryId story;
  Region region = Region::Body;         ///< Where the anchor stands: a header's watermark, a cell, the body.
  std::vector<PageItem> content;        ///< A text box's text.
  std::vector<MemberText> memberTexts;  ///< The text of a group's members, in member order.
  /// Where a text box that does not grow to its text shows it: nothing is drawn beyond it.
  std::optional<Rect> textClip;
};

/// A page.
struct Page {
  int32_t index = 0;   ///< From 0.
  int32_t number = 1;  ///< The number shown on the page.
  int32_t section = 0;
  bool firstOfSection = false;  ///< The section starts on this page.
  PageGeometry geometry;
  std::vector<PageItem> header;
  std::vector<PageItem> body;
  std::vector<PageItem> footnotes;
  std::vector<PageItem> footer;
  std::vector<FloatFragment> floats;
  std::vector<Decoration> rules;  ///< Note separators and column lines.
  /// The section's page borders where this page shows them, and whether they lie behind the text.
  std::vector<Decoration> pageBorders;
  bool pageBordersBehind = false;
  /// The numbers beside counted lines of the body, in the left margin; not document text.
  std::vector<PageItem> lineNumbers;
};

}  // namespace standins::layout
