/*
 * Presents the tables of a story as collections and objects for tables, rows, columns and cells.
 * TablesBetween finds the tables about a span, using the cached top tables and then descending
 * into nested ones; the New functions at the end build collections from its result. Most objects
 * keep references or pointers into the document model, and their methods call State() before
 * reading through them. Collections hold the selection made at their creation, while values such
 * as extents are worked out at each call.
 */
#include "standins/word/tables/tables.h"

#include <algorithm>

#include "platform/word/constants.h"
#include "standins/document/model/story.h"
#include "standins/document/model/table.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/values.h"
#include "standins/word/core/word_table.h"
#include "standins/word/document/document_state.h"
#include "standins/word/formats/borders.h"
#include "standins/word/range/range.h"
#include "standins/word/tables/table_places.h"

namespace standins::word {
namespace {

// Rows::Item uses this to refuse single rows, so one merged cell anywhere in the table is enough.
bool HasVerticalMerge(const document::Table& table) {
  for (const auto& row : table.rows) {
    for (const auto& cell : row->cells) {
      if (cell->properties.verticalMerge != document::VerticalMerge::None) return true;
    }
  }
  return false;
}

bool Overlaps(std::pair<int32_t, int32_t> extent, int32_t start, int32_t end) {
  // A collapsed span counts as one character wide. For the extent [10, 20), a caret at 10
  // overlaps, since 10 < 11 and 20 > 10, while a caret at 20 does not, because the end is
  // exclusive.
  return extent.first < std::max(end, start + 1) && extent.second > start;
}

/// The tables among `tables` (one container's, in document order, so their extents follow each other)
/// that overlap [start, end): a run found by bisection, so a look-up does not measure every table.
std::vector<document::Table*> Overlapping(const document::Story& story,
                                          const std::vector<document::Table*>& tables, int32_t start,
                                          int32_t end) {
  // Skips the tables that end at or before start. Bisection needs the ends to rise through the
  // list, which holds for one container in document order but not for a list that mixes tables
  // with their nested ones.
  const auto first = std::partition_point(tables.begin(), tables.end(), [&](const document::Table* table) {
    return TableExtent(story, *table).second <= start;
  });
  std::vector<document::Table*> overlapping;
  // Stops at the first table that does not overlap: those after it begin later still, so none of
  // them can.
  for (auto table = first; table != tables.end() && Overlaps(TableExtent(story, **table), start, end);
       ++table)
    overlapping.push_back(*table);
  return overlapping;
}

/// The cell of `table` (not of a nested one) whose extent holds [start, end).
const document::Cell* CellHolding(const document::Story& story, const document::Table& table, int32_t start,
                                  int32_t end) {
  for (const document::Cell* cell : CellsOf(table)) {
    const auto [from, to] = CellExtent(story, *cell);
    // Both ends must fall within the same cell: for the cell [10, 20), the span [12, 20) is held,
    // but [12, 21) is not.
    if (from <= start && end <= to && end > from) return cell;
  }
  return nullptr;
}

double GridWidth(const document::Table& table, int32_t column, int32_t span) {
  int32_t twips = 0;
  // Columns beyond the stored grid add nothing, so a span that is too wide or an empty grid cannot
  // read out of bounds. With 1440 and 720 twips, a span of 2 from column 0 gives 2160 twips, or
  // 108 points.
  for (int32_t i = column; i < column + span && i < static_cast<int32_t>(table.gridTwips.size()); ++i) {
    twips += table.gridTwips[static_cast<size_t>(i)];
  }
  return PointsFromTwips(twips);
}

}  // namespace

// Gives the container's own tables in document order. It looks through block controls, however
// deeply they are nested, but does not enter table cells; callers who want nested tables pass a
// cell's content.
std::vector<document::Table*> TablesIn(const document::BlockContainer& container) {
  std::vector<document::Table*> tables;
  for (const document::Block& block : container.blocks) {
    if (const auto* table = std::get_if<std::unique_ptr<document::Table>>(&block)) {
      tables.push_back(table->get());
    } else if (const auto* control = std::get_if<document::BlockControl>(&block)) {
      const std::vector<document::Table*> inner = TablesIn(*control->content);
      tables.insert(tables.end(), inner.begin(), inner.end());
    }
  }
  return tables;
}

// Gives the tables at the deepest level that still holds the whole span. A span across two top
// tables gives both; one inside a cell of a single table gives that cell's nested tables if it
// touches any, and otherwise the table itself.
std::vector<document::Table*> TablesBetween(DocumentState& document, const document::Story& story,
                                            int32_t start, int32_t end) {
  std::vector<document::Table*> tables;
  for (const std::vector<document::Table*>& segment : document.Tables().TopTablesOf(story)) {
    const std::vector<document::Table*> overlapping = Overlapping(story, segment, start, end);
    tables.insert(tables.end(), overlapping.begin(), overlapping.end());
  }
  // A span inside one cell is in that cell's tables, if it is in any.
  while (tables.size() == 1) {
    // Only a single table can be descended into. Each turn goes one level deeper, and the loop
    // ends when the span leaves the cell, touches no nested table, or touches several.
    const document::Cell* cell = CellHolding(story, *tables.front(), start, end);
    if (cell == nullptr) break;
    // The cell's tables are listed directly, since the cache holds only top tables.
    std::vector<document::Table*> nested = Overlapping(story, TablesIn(cell->content), start, end);
    if (nested.empty()) break;
    tables = std::move(nested);
  }
  return tables;
}

// The list is fixed here: the collection does not search again, and its pointers must stay valid
// in the model.
Tables::Tables(std::shared_ptr<DocumentState> document, document::Story& story,
               std::vector<document::Table*> tables)
    : DocumentBound(std::move(document)), story_(story), tables_(std::move(tables)) {}

const com::MemberTable& Tables::Members() {
  using M = com::Member<Tables>;
  // DISPID_VALUE makes Item the default member, so a script can write Tables(1) for
  // Tables.Item(1).
  static const com::MemberTable table(u"Tables", EitherWay({
                                                     M::Get(u"Count", &Tables::Count),
                                                     M::Method(u"Item", com::DISPID_VALUE, &Tables::Item),
                                                 }));
  return table;
}

int32_t Tables::Count() { return (State(), static_cast<int32_t>(tables_.size())); }

com::Ptr<com::IDispatch> Tables::Item(int32_t index) {
  // Indices start at 1, so 0 fails, and the - 1 below is reached only for an index within the
  // list.
  if (index < 1 || index > Count()) NoSuchMember("no such table");
  return com::Make<Table>(Shared(), story_, *tables_[static_cast<size_t>(index - 1)]);
}

Table::Table(std::shared_ptr<DocumentState> document, document::Story& story, document::Table& table)
    : DocumentBound(std::move(document)), story_(story), table_(table) {}

const com::MemberTable& Table::Members() {
  using M = com::Member<Table>;
  using T = Table;
  static const com::MemberTable table(u"Table",
                                      EitherWay({
                                          M::Get(u"Range", &T::Range),
                                          M::Get(u"Rows", &T::Rows),
                                          M::Get(u"Columns", &T::Columns),
                                          M::Method(u"Cell", &T::Cell),
                                          M::Get(u"Tables", &T::Tables),
                                          M::Get(u"Uniform", &T::Uniform),
                                          M::Get(u"NestingLevel", &T::NestingLevel),
                                          M::Get(u"ApplyStyleHeadingRows", &T::ApplyStyleHeadingRows),
                                          M::Get(u"ApplyStyleFirstColumn", &T::ApplyStyleFirstColumn),
                                          M::Get(u"ApplyStyleLastColumn", &T::ApplyStyleLastColumn),
                                          M::Get(u"Title", &T::Title),
                                          M::Get(u"Descr", &T::Descr),
                                          M::Get(u"Shading", &T::Shading),
                                          M::Get(u"Borders", &T::Borders),
                                      }));
  return table;
}

com::Ptr<com::IDispatch> Table::Range() {
  // State() comes first in the comma expression, so the extent is measured only after it has
  // returned.
  const auto [start, end] = (State(), TableExtent(story_, table_));
  return NewRange(Shared(), story_, start, end);
}

com::Ptr<com::IDispatch> Table::Rows() {
  State();
  // The keyword class is needed because the method Rows hides the type of that name inside Table;
  // the other methods here do the same for their types. The window from 0 over all rows makes this
  // the full collection.
  return com::Make<class Rows>(Shared(), story_, table_, 0, static_cast<int32_t>(table_.rows.size()));
}

com::Ptr<com::IDispatch> Table::Columns() { return (State(), com::Make<class Columns>(Shared(), table_)); }

com::Ptr<com::IDispatch> Table::Cell(int32_t row, int32_t column) {
  State();
  if (row < 1 || row > static_cast<int32_t>(table_.rows.size())) NoSuchMember("no such row");
  // The column is a place in the row's stored list, covered cells included. A covered place
  // therefore fails by itself and does not shift the cells after it.
  const auto& cells = table_.rows[static_cast<size_t>(row - 1)]->cells;
  if (column < 1 || column > static_cast<int32_t>(cells.size())) NoSuchMember("no such cell");
  document::Cell& cell = *cells[static_cast<size_t>(column - 1)];
  if (cell.Covered()) NoSuchMember("the cell is covered by a merge");
  return com::Make<class Cell>(Shared(), story_, cell);
}

com::Ptr<com::IDispatch> Table::Tables() {
  State();
  std::vector<document::Table*> nested;
  // Goes one level down only: tables inside the cells of this table are listed, but not the tables
  // inside those.
  for (const document::Cell* cell : CellsOf(table_)) {
    const std::vector<document::Table*> inner = TablesIn(cell->content);
    nested.insert(nested.end(), inner.begin(), inner.end());
  }
  return com::Make<class Tables>(Shared(), story_, std::move(nested));
}

bool Table::Uniform() { return (State(), table_.Uniform()); }

int32_t Table::NestingLevel() { return (State(), table_.NestingLevel()); }

bool Table::ApplyStyleHeadingRows() {
  // A table without a stored look answers with the defaults of TableLook; the first and last
  // column getters work the same way.
  return (State(), table_.properties.look.value_or(document::TableLook{}).firstRow);
}

bool Table::ApplyStyleFirstColumn() {
  return (State(), table_.properties.look.value_or(document::TableLook{}).firstColumn);
}

bool Table::ApplyStyleLastColumn() {
  return (State(), table_.properties.look.value_or(document::TableLook{}).lastColumn);
}

std::u16string Table::Title() { return (State(), table_.properties.caption); }

std::u16string Table::Descr() { return (State(), table_.properties.description); }

com::Ptr<com::IDispatch> Table::Shading() {
  return (State(), com::Make<class Shading>(table_.properties.shading));
}

com::Ptr<com::IDispatch> Table::Borders() {
  // Without borders of its own the table hands out a default BorderSet, so the caller gets an
  // object in either case.
  return (State(), com::Make<class Borders>(table_.properties.borders.value_or(document::BorderSet{})));
}

// A window on the table's rows: first is a 0-based row index and count the number of rows from
// there. The caller must keep the window inside the table, since the methods index rows with it
// unchecked.
Rows::Rows(std::shared_ptr<DocumentState> document, document::Story& story, document::Table& table,
           int32_t first, int32_t count)
    : DocumentBound(std::move(document)), story_(story), table_(table), first_(first), count_(count) {}

const com::MemberTable& Rows::Members() {
  using M = com::Member<Rows>;
  static const com::MemberTable table(u"Rows",
                                      EitherWay({
                                          M::Get(u"Count", &Rows::Count),
                                          M::Get(u"First", &Rows::First),
                                          M::Method(u"Item", com::DISPID_VALUE, &Rows::Item),
                                          M::Get(u"HeadingFormat", &Rows::HeadingFormat),
                                          M::Get(u"AllowBreakAcrossPages", &Rows::AllowBreakAcrossPages),
                                      }));
  return table;
}

int32_t Rows::Count() { return (State(), count_); }

com::Ptr<com::IDispatch> Rows::First() { return Item(1); }

com::Ptr<com::IDispatch> Rows::Item(int32_t index) {
  State();
  // Tested before the index, so in a table with vertical merges even an index out of range reports
  // merged cells. The whole table is examined, not just the rows of this window.
  if (HasVerticalMerge(table_)) Fail(kMergedCells, "the table has vertically merged cells");
  if (index < 1 || index > count_) NoSuchMember("no such row");
  // The 1-based index is moved by the window's start: with first_ at 2, Item(1) is table_.rows[2].
  return com::Make<Row>(Shared(), story_, *table_.rows[static_cast<size_t>(first_ + index - 1)]);
}

int32_t Rows::AllowBreakAcrossPages() {
  State();
  std::optional<bool> common;
  for (int32_t i = first_; i < first_ + count_; ++i) {
    // The model stores the opposite, cantSplit, hence the negation.
    const bool breaks = !table_.rows[static_cast<size_t>(i)]->properties.cantSplit;
    // The first row that differs settles the answer, so the rest need not be read. Rows that give
    // true, true, false end in kUndefined at the third.
    if (common && *common != breaks) return ::word::kUndefined;
    common = breaks;
  }
  // common stays empty only for a window without rows, which then answers as if breaking were
  // allowed.
  return Tristate(common.value_or(true));
}

int32_t Rows::HeadingFormat() {
  State();
  std::optional<bool> common;
  for (int32_t i = first_; i < first_ + count_; ++i) {
    const bool header = table_.rows[static_cast<size_t>(i)]->properties.header;
    if (common && *common != header) return ::word::kUndefined;
    common = header;
  }
  // Works like AllowBreakAcrossPages, but an empty window counts as having no heading rows.
  return Tristate(common.value_or(false));
}

Row::Row(std::shared_ptr<DocumentState> document, document::Story& story, document::Row& row)
    : DocumentBound(std::move(document)), story_(story), row_(row) {}

const com::MemberTable& Row::Members() {
  using M = com::Member<Row>;
  static const com::MemberTable table(u"Row", EitherWay({
                                                  M::Get(u"Index", &Row::Index),
                                                  M::Get(u"HeadingFormat", &Row::HeadingFormat),
                                                  M::Get(u"Range", &Row::Range),
                                                  M::Get(u"Cells", &Row::Cells),
                                              }));
  return table;
}

int32_t Row::Index() { return (State(), RowNumber(row_)); }

int32_t Row::HeadingFormat() { return (State(), Tristate(row_.properties.header)); }

com::Ptr<com::IDispatch> Row::Range() {
  const auto [start, end] = (State(), RowExtent(story_, row_));
  return NewRange(Shared(), story_, start, end);
}

com::Ptr<com::IDispatch> Row::Cells() {
  State();
  std::vector<document::Cell*> cells;
  for (const auto& cell : row_.cells) {
    // Covered cells are left out, so the positions in this collection can differ from those that
    // Table::Cell takes.
    if (!cell->Covered()) cells.push_back(cell.get());
  }
  return com::Make<class Cells>(Shared(), story_, std::move(cells));
}

Columns::Columns(std::shared_ptr<DocumentState> document, document::Table& table)
    : DocumentBound(std::move(document)), table_(table) {}

const com::MemberTable& Columns::Members() {
  using M = com::Member<Columns>;
  static const com::MemberTable table(u"Columns", EitherWay({
                                                      M::Get(u"Count", &Columns::Count),
                                                      M::Get(u"First", &Columns::First),
                                                      M::Method(u"Item", com::DISPID_VALUE, &Columns::Item),
                                                  }));
  return table;
}

int32_t Columns::Count() {
  State();
  size_t most = 0;
  // Rows may have different numbers of cells, so the longest row decides; covered cells count, and
  // a table without rows gives 0.
  for (const auto& row : table_.rows) most = std::max(most, row->cells.size());
  return static_cast<int32_t>(most);
}

com::Ptr<com::IDispatch> Columns::First() { return Item(1); }

com::Ptr<com::IDispatch> Columns::Item(int32_t index) {
  State();
  // The first row can stand for the whole column only if the rows agree, so this is checked before
  // a cell is taken from it.
  if (!table_.Uniform()) Fail(kMergedCells, "the table's rows have different cells");
  // A table without rows has a count of 0, so any index fails here and rows.front() is not reached
  // on an empty list.
  if (index < 1 || index > Count()) NoSuchMember("no such column");
  const document::Cell& cell = *table_.rows.front()->cells[static_cast<size_t>(index - 1)];
  // Column receives just its number and its width in points, so a later change to the grid does
  // not show in it.
  return com::Make<Column>(index, GridWidth(table_, cell.gridColumn, cell.properties.gridSpan));
}

const com::MemberTable& Column::Members() {
  using M = com::Member<Column>;
  static const com::MemberTable table(u"Column", EitherWay({
                                                     M::Get(u"Index", &Column::Index),
                                                     M::Get(u"Width", &Column::Width),
                                                 }));
  return table;
}

// Takes any choice of cells, whether from one row or from a span, and keeps it in the order given.
Cells::Cells(std::shared_ptr<DocumentState> document, document::Story& story,
             std::vector<document::Cell*> cells)
    : DocumentBound(std::move(document)), story_(story), cells_(std::move(cells)) {}

const com::MemberTable& Cells::Members() {
  using M = com::Member<Cells>;
  static const com::MemberTable table(u"Cells", EitherWay({
                                                    M::Get(u"Count", &Cells::Count),
                                                    M::Method(u"Item", com::DISPID_VALUE, &Cells::Item),
                                                }));
  return table;
}

int32_t Cells::Count() { return (State(), static_cast<int32_t>(cells_.size())); }

com::Ptr<com::IDispatch> Cells::Item(int32_t index) {
  if (index < 1 || index > Count()) NoSuchMember("no such cell");
  return com::Make<Cell>(Shared(), story_, *cells_[static_cast<size_t>(index - 1)]);
}

Cell::Cell(std::shared_ptr<DocumentState> document, document::Story& story, document::Cell& cell)
    : DocumentBound(std::move(document)), story_(story), cell_(cell) {}

const com::MemberTable& Cell::Members() {
  using M = com::Member<Cell>;
  using C = Cell;
  static const com::MemberTable table(u"Cell", EitherWay({
                                                   M::Get(u"RowIndex", &C::RowIndex),
                                                   M::Get(u"ColumnIndex", &C::ColumnIndex),
                                                   M::Get(u"Width", &C::Width),
                                                   M::Get(u"VerticalAlignment", &C::VerticalAlignment),
                                                   M::Get(u"Range", &C::Range),
                                                   M::Get(u"Next", &C::Next),
                                                   M::Get(u"Previous", &C::Previous),
                                                   M::Get(u"Row", &C::Row),
                                                   M::Get(u"Tables", &C::Tables),
                                                   M::Get(u"Shading", &C::Shading),
                                                   M::Get(u"Borders", &C::Borders),
                                                   M::Get(u"Parent", &C::Parent),
                                                   M::Method(u"Select", &C::Select),
                                               }));
  return table;
}

int32_t Cell::RowIndex() { return (State(), RowNumber(*cell_.GetRow())); }

int32_t Cell::ColumnIndex() { return (State(), ColumnNumber(cell_)); }

double Cell::Width() {
  State();
  const auto& width = cell_.properties.width;
  // "dxa" widths are in twentieths of a point: 2880 gives 144 points. A width of another type, or
  // none, falls back to the grid columns that the cell spans.
  if (width && width->type == "dxa") return PointsFromTwips(width->value);
  return GridWidth(*cell_.GetRow()->GetTable(), cell_.gridColumn, cell_.properties.gridSpan);
}

int32_t Cell::VerticalAlignment() {
  // A missing value and any text other than "center" or "bottom" come out as Top.
  const std::string align = (State(), cell_.properties.verticalAlign.value_or("top"));
  if (align == "center") return static_cast<int32_t>(::word::WdCellVerticalAlignment::Center);
  if (align == "bottom") return static_cast<int32_t>(::word::WdCellVerticalAlignment::Bottom);
  return static_cast<int32_t>(::word::WdCellVerticalAlignment::Top);
}

com::Ptr<com::IDispatch> Cell::Range() {
  const auto [start, end] = (State(), CellExtent(story_, cell_));
  return NewRange(Shared(), story_, start, end);
}

// Shared by Next and Previous. Crossing from one row to the next is left to AdjacentCell; at
// either end of the table the result is a null object, not an error, so a script can loop until
// nothing comes back.
com::Ptr<com::IDispatch> Cell::Neighbour(bool forward) {
  State();
  document::Cell* neighbour = AdjacentCell(cell_, forward);
  if (neighbour == nullptr) return nullptr;
  return com::Make<Cell>(Shared(), story_, *neighbour);
}

com::Ptr<com::IDispatch> Cell::Next() { return Neighbour(true); }

com::Ptr<com::IDispatch> Cell::Previous() { return Neighbour(false); }

com::Ptr<com::IDispatch> Cell::Row() {
  return (State(), com::Make<class Row>(Shared(), story_, *cell_.GetRow()));
}

com::Ptr<com::IDispatch> Cell::Parent() {
  // The parent is the table itself, not the row or the collection that the cell was reached
  // through.
  return (State(), com::Make<class Table>(Shared(), story_, *cell_.GetRow()->GetTable()));
}

com::Ptr<com::IDispatch> Cell::Tables() {
  // Only tables directly in this cell are listed; deeper ones are reached through the cells of
  // those.
  return (State(), com::Make<class Tables>(Shared(), story_, TablesIn(cell_.content)));
}

com::Ptr<com::IDispatch> Cell::Shading() {
  return (State(), com::Make<class Shading>(cell_.properties.shading));
}

com::Ptr<com::IDispatch> Cell::Borders() {
  return (State(), com::Make<class Borders>(cell_.properties.borders.value_or(document::BorderSet{})));
}

void Cell::Select() {
  SelectionState& selection = State().Selection();
  const auto [start, end] = CellExtent(story_, cell_);
  // The selection has both a shape and a span, so the shape is cleared for the text span to stand
  // alone. The span includes the cell mark.
  selection.shape = nullptr;
  selection.span.MoveTo(story_, start, end);
}

com::Ptr<com::IDispatch> NewTables(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                   int32_t start, int32_t end) {
  return com::Make<Tables>(document, story, TablesBetween(*document, story, start, end));
}

namespace {

// Turns a span into the one table that the span collections work on. If it touches several tables,
// the first in document order is taken; if it lies in a nested table, TablesBetween has already
// gone down to that one. Unlike NewTables, which gives an empty collection, this fails outside
// tables.
document::Table& TableOfSpan(DocumentState& document, const document::Story& story, int32_t start,
                             int32_t end) {
  const std::vector<document::Table*> tables = TablesBetween(document, story, start, end);
  if (tables.empty()) Fail(kCommandFailed, "the span is not in a table");
  return *tables.front();
}

}  // namespace

com::Ptr<com::IDispatch> NewSpanCells(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                      int32_t start, int32_t end) {
  std::vector<document::Cell*> cells;
  for (document::Cell* cell : CellsOf(TableOfSpan(*document, story, start, end))) {
    // A cell that the span only touches in part is taken whole. With cells [10, 15) and [15, 20),
    // the span [12, 16) gives both, and a caret at 15 gives the second only.
    if (Overlaps(CellExtent(story, *cell), start, end)) cells.push_back(cell);
  }
  return com::Make<Cells>(document, story, std::move(cells));
}

com::Ptr<com::IDispatch> NewSpanRows(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                     int32_t start, int32_t end) {
  document::Table& table = TableOfSpan(*document, story, start, end);
  // -1 means that no row has been found yet; 0 could not serve, since it is a valid row index.
  int32_t first = -1, last = -1;
  for (size_t i = 0; i < table.rows.size(); ++i) {
    if (!Overlaps(RowExtent(story, *table.rows[i]), start, end)) continue;
    // Set once, while last moves on with each overlapping row. If rows 1 and 2 overlap, first is
    // 1, last is 2, and the count is 2.
    if (first < 0) first = static_cast<int32_t>(i);
    last = static_cast<int32_t>(i);
  }
  // Without an overlapping row, max keeps the start valid at 0 and the count becomes 0, so the
  // collection is empty instead of starting at -1.
  return com::Make<Rows>(document, story, table, std::max(first, 0), first < 0 ? 0 : last - first + 1);
}

com::Ptr<com::IDispatch> NewSpanColumns(const std::shared_ptr<DocumentState>& document,
                                        document::Story& story, int32_t start, int32_t end) {
  // The span only picks the table: the collection covers all its columns, not just those that the
  // span touches.
  return com::Make<Columns>(document, TableOfSpan(*document, story, start, end));
}

}  // namespace standins::word
