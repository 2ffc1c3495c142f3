/*
 * Turns the properties of a table or a cell into its opening HTML tag. CellOpeningTag does most of
 * the work, joining width, spans, borders, background and padding from helpers that return pieces
 * of text. For borders and margins the cell's own setting wins over the table's. The model
 * measures in twips and eighths of a point, the output in points, with the cell width also in
 * pixels.
 */
#include "standins/word/export/html_table_styles.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "standins/document/model/table.h"

namespace standins::word {

namespace {

using document::Border;
using document::Cell;
using document::Table;

// Doubles, so that dividing whole twips or eighths keeps the fraction: 108 twips give 5.4 points.
constexpr double kTwipsPerPoint = 20.0;
constexpr double kEighthsPerPoint = 8.0;
constexpr double kPixelsPerPoint = 96.0 / 72.0;
/// Word's default left and right cell margin: 0.075 inch.
constexpr int32_t kDefaultSideMarginTwips = 108;

/// A number with one decimal, as printf's "%.1f" writes it.
std::string OneDecimal(double value) {
  char text[32];
  // std::to_chars ignores the locale, so the decimal sign is a point everywhere, as CSS needs. It
  // writes no final zero, hence the end pointer below.
  const std::to_chars_result end =
      std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 1);
  return std::string(text, end.ptr);
}

/// A length in points as Word writes it: one decimal, zero as "0in".
std::string PointsText(double points) {
  if (points == 0.0) return "0in";
  return OneDecimal(points) + "pt";
}

/// "#RRGGBB" in upper-case hexadecimal, or the name for the automatic colour.
std::string ColorText(const document::Color& color, const char* automatic) {
  if (color.automatic) return automatic;
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text = "#000000";
  uint32_t rgb = color.rgb & 0xFFFFFFu;
  // Filled from the last digit back, four bits at a time, stopping before index 0 so that the #
  // stays.
  for (size_t i = text.size() - 1; i > 0; --i, rgb >>= 4) text[i] = kDigits[rgb & 0xFu];
  return text;
}

std::string LineStyle(const std::string& style) {
  if (style == "double" || style == "dotted" || style == "dashed") return style;
  return "solid";
}

std::string BorderText(const std::optional<Border>& border) {
  if (!border || !border->Visible()) return "none";
  // A "single" line of 4 eighths in the automatic colour gives "solid windowtext 0.5pt".
  return LineStyle(border->style) + " " + ColorText(border->color, "windowtext") + " " +
         OneDecimal(border->widthEighthPoints / kEighthsPerPoint) + "pt";
}

/// The table's line on one side of a cell: its outer border at the table's edge, else its inside line.
std::optional<Border> TableLine(const Table& table, const std::optional<Border>& outer,
                                const std::optional<Border>& inside, bool atEdge) {
  if (!table.properties.borders) return std::nullopt;
  return atEdge ? outer : inside;
}

// SidesOf fills this by position, so the order of the fields must stay in step with its return
// statement.
struct CellSides {
  std::string top, left, bottom, right;
};

CellSides SidesOf(const Table& table, const Cell& cell) {
  const document::Row& row = *cell.GetRow();
  const bool firstRow = &row == table.rows.front().get();
  // A cell that spans rows touches the bottom edge through its last row: index 2 with a span of 2
  // in a table of 4 rows reaches 4. Columns work alike below.
  const bool lastRow = table.IndexOf(row) + table.RowSpan(cell) >= static_cast<int32_t>(table.rows.size());
  const bool firstColumn = cell.gridColumn == 0;
  const bool lastColumn =
      cell.gridColumn + cell.properties.gridSpan >= static_cast<int32_t>(table.gridTwips.size());
  const document::BorderSet none;
  const document::BorderSet& t = table.properties.borders ? *table.properties.borders : none;
  const document::BorderSet& c = cell.properties.borders ? *cell.properties.borders : none;
  // A border set on the cell wins even when it is invisible, which gives "none" rather than the
  // table's line.
  auto side = [&](const std::optional<Border>& own, const std::optional<Border>& outer,
                  const std::optional<Border>& inside,
                  bool edge) { return BorderText(own ? own : TableLine(table, outer, inside, edge)); };
  return {side(c.top, t.top, t.insideHorizontal, firstRow),
          side(c.left, t.left, t.insideVertical, firstColumn),
          side(c.bottom, t.bottom, t.insideHorizontal, lastRow),
          side(c.right, t.right, t.insideVertical, lastColumn)};
}

std::string BorderStyle(const CellSides& sides) {
  if (sides.top == sides.left && sides.top == sides.bottom && sides.top == sides.right)
    return "border:" + sides.top;
  return "border-top:" + sides.top + ";border-left:" + sides.left + ";border-bottom:" + sides.bottom +
         ";border-right:" + sides.right;
}

double CellWidthPoints(const Table& table, const Cell& cell) {
  const auto& width = cell.properties.width;
  // A dxa width is already in twips. Otherwise the spanned grid columns are added up, so two of
  // 1440 twips make 144 points, and a column past the grid adds nothing.
  if (width && width->type == "dxa") return width->value / kTwipsPerPoint;
  int32_t twips = 0;
  for (int32_t i = 0; i < cell.properties.gridSpan; ++i) {
    const size_t column = static_cast<size_t>(cell.gridColumn + i);
    if (column < table.gridTwips.size()) twips += table.gridTwips[column];
  }
  return twips / kTwipsPerPoint;
}

double MarginPoints(const std::optional<int32_t>& own, const std::optional<int32_t>& table,
                    int32_t fallback) {
  // Presence decides, not value: a margin of 0 set on the cell still beats the table's.
  return own.value_or(table.value_or(fallback)) / kTwipsPerPoint;
}

std::string PaddingStyle(const Table& table, const Cell& cell) {
  const document::CellMargins& c = cell.properties.margins;
  const document::CellMargins& t = table.properties.cellMargins;
  // CSS reads four paddings as top, right, bottom, left. With no margins set the result is
  // "padding:0in 5.4pt 0in 5.4pt".
  return "padding:" + PointsText(MarginPoints(c.top, t.top, 0)) + " " +
         PointsText(MarginPoints(c.right, t.right, kDefaultSideMarginTwips)) + " " +
         PointsText(MarginPoints(c.bottom, t.bottom, 0)) + " " +
         PointsText(MarginPoints(c.left, t.left, kDefaultSideMarginTwips));
}

std::string BackgroundStyle(const Cell& cell) {
  const auto& shading = cell.properties.shading;
  if (!shading || shading->fill.automatic) return "";
  // The piece carries its own leading semicolon, as the caller adds none and a cell without a fill
  // returns nothing.
  return ";background:" + ColorText(shading->fill, "");
}

std::string VerticalAlign(const Cell& cell) {
  const std::string align = cell.properties.verticalAlign.value_or("top");
  // HTML says "middle" where the model says "center"; other values pass through unchanged.
  return align == "center" ? "middle" : align;
}

}  // namespace

std::string TableOpeningTag(const Table& table) {
  const bool bordered = table.properties.borders.has_value();
  // The style's border:none leaves the lines to the cells; the border attribute just tells whether
  // the table has borders set.
  return std::string("<table class=\"MsoTableGrid\" border=\"") + (bordered ? "1" : "0") +
         "\" cellspacing=\"0\" cellpadding=\"0\" style='border-collapse:collapse;border:none'>";
}

std::string CellOpeningTag(const Table& table, const Cell& cell) {
  const double width = CellWidthPoints(table, cell);
  // Adding 0.5 before the cast rounds to the nearest pixel: 50 points are 66.67 pixels and give
  // 67.
  std::string tag = "<td width=\"" + std::to_string(static_cast<int32_t>(width * kPixelsPerPoint + 0.5)) +
                    "\" valign=\"" + VerticalAlign(cell) + "\"";
  if (cell.properties.gridSpan > 1) tag += " colspan=\"" + std::to_string(cell.properties.gridSpan) + "\"";
  const int32_t rows = table.RowSpan(cell);
  if (rows > 1) tag += " rowspan=\"" + std::to_string(rows) + "\"";
  tag += " style='width:" + PointsText(width) + ";" + BorderStyle(SidesOf(table, cell)) +
         BackgroundStyle(cell) + ";" + PaddingStyle(table, cell) + "'>";
  return tag;
}

}  // namespace standins::word
