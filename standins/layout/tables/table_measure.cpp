#include "standins/layout/tables/table_measure.h"

#include <algorithm>
#include <numeric>

namespace standins::layout {
namespace {

// A grid column is never narrower than this, so a cell always has room for its margins.
constexpr double kNarrowestGridColumn = 4;

int32_t GridColumnsNeeded(const TableBlock& table) {
  int32_t needed = 0;
  for (const TableRow& row : table.rows) {
    int32_t columns = row.gridBefore;
    for (const TableCell& cell : row.cells) columns += std::max(1, cell.gridSpan);
    needed = std::max(needed, columns);
  }
  return needed;
}

// The grid as the table gives it, completed where rows need more columns than it has.
std::vector<double> GridOf(const TableBlock& table, double columnWidth) {
  std::vector<double> grid = table.gridColumns;
  const size_t needed = static_cast<size_t>(std::max<int32_t>(1, GridColumnsNeeded(table)));
  const double given = std::accumulate(grid.begin(), grid.end(), 0.0);
  if (grid.empty() || given <= 0) grid.assign(needed, columnWidth / needed);
  while (grid.size() < needed)
    grid.push_back(std::max(kNarrowestGridColumn, given / std::max<size_t>(1, grid.size())));
  for (double& width : grid) width = std::max(width, kNarrowestGridColumn);
  return grid;
}

// A right-to-left table starts at the column's right edge, its indent taken from there.
double TableLeft(const TableBlock& table, double columnWidth, double width) {
  switch (table.align) {
    case TableAlign::Center:
      return (columnWidth - width) / 2;
    case TableAlign::End:
      return columnWidth - width;
    case TableAlign::Start:
      break;
  }
  return table.rightToLeft ? columnWidth - width - table.indent : table.indent;
}

// The first cell of a right-to-left table's row is its rightmost.
void MirrorColumns(MeasuredTable& table) {
  for (MeasuredRow& row : table.rows) {
    for (MeasuredCell& cell : row.cells) cell.x = table.width - cell.x - cell.width;
  }
}

MeasuredCell MeasureCell(const TableCell& cell, int32_t index, int32_t column,
                         const std::vector<double>& offsets, StoryId story, FlowContext& context) {
  MeasuredCell measured;
  measured.index = index;
  measured.input = &cell;
  measured.gridColumn = column;
  measured.gridSpan = std::max(1, cell.gridSpan);
  const size_t end = std::min(offsets.size() - 1, static_cast<size_t>(column + measured.gridSpan));
  measured.x = offsets[std::min(static_cast<size_t>(column), offsets.size() - 1)];
  measured.width = offsets[end] - measured.x;
  measured.covered = cell.verticalMerge == VerticalMerge::Continue;
  // A covered cell's own paragraph (its mark) is laid out too, so that its positions have a
  // place; it is not drawn.
  const double inner = std::max(1.0, measured.width - cell.margins.start - cell.margins.end);
  measured.content = ContentStack::Build(cell.blocks, inner, story, context);
  return measured;
}

MeasuredRow MeasureRow(const TableRow& row, const std::vector<double>& offsets, StoryId story,
                       FlowContext& context) {
  MeasuredRow measured;
  measured.input = &row;
  int32_t column = row.gridBefore;
  for (size_t i = 0; i < row.cells.size(); ++i) {
    measured.cells.push_back(
        MeasureCell(row.cells[i], static_cast<int32_t>(i), column, offsets, story, context));
    column += std::max(1, row.cells[i].gridSpan);
  }
  double height = 0;
  for (const MeasuredCell& cell : measured.cells) {
    if (!cell.covered && cell.input->verticalMerge == VerticalMerge::None)
      height = std::max(height, cell.ContentHeight());
  }
  if (row.heightRule == RowHeightRule::AtLeast) height = std::max(height, row.height);
  if (row.heightRule == RowHeightRule::Exact) height = row.height;
  measured.height = height;
  return measured;
}

bool ContinuesMerge(const MeasuredRow& row, int32_t gridColumn) {
  return std::any_of(row.cells.begin(), row.cells.end(),
                     [&](const MeasuredCell& cell) { return cell.covered && cell.gridColumn == gridColumn; });
}

// A merged cell spans the rows its merge covers; when its content is taller than they are
// together, the last of them grows.
void SpanMerges(MeasuredTable& table) {
  for (size_t r = 0; r < table.rows.size(); ++r) {
    for (MeasuredCell& cell : table.rows[r].cells) {
      if (cell.input->verticalMerge != VerticalMerge::Restart) continue;
      size_t last = r;
      while (last + 1 < table.rows.size() && ContinuesMerge(table.rows[last + 1], cell.gridColumn)) ++last;
      cell.rowsSpanned = static_cast<int32_t>(last - r + 1);
      double spanned = 0;
      for (size_t k = r; k <= last; ++k) spanned += table.rows[k].height;
      if (cell.ContentHeight() > spanned && table.rows[last].input->heightRule != RowHeightRule::Exact) {
        table.rows[last].height += cell.ContentHeight() - spanned;
      }
    }
  }
}

}  // namespace

MeasuredTable MeasureTable(const TableBlock& table, double columnWidth, StoryId story, FlowContext& context) {
  MeasuredTable measured;
  measured.input = &table;
  const std::vector<double> grid = GridOf(table, columnWidth);
  std::vector<double> offsets{0};
  for (double width : grid) offsets.push_back(offsets.back() + width);
  measured.width = offsets.back();
  measured.x = TableLeft(table, columnWidth, measured.width);
  for (const TableRow& row : table.rows) measured.rows.push_back(MeasureRow(row, offsets, story, context));
  if (table.rightToLeft) MirrorColumns(measured);
  SpanMerges(measured);
  while (measured.headingRows < table.rows.size() && table.rows[measured.headingRows].heading)
    ++measured.headingRows;
  return measured;
}

}  // namespace standins::layout
