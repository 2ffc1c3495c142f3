/*
 * Sends a table down the page flow, row by row, and cuts it where a column runs out. The table is
 * measured once; each row piece is then emitted at the flow's current position, added to the open
 * fragment and charged to the flow. At a break the open fragment is closed onto its page, the flow
 * moves on, and a new fragment starts with the heading rows where they may repeat. A nested table
 * takes a shorter way: it is laid out whole from height 0, without the flow, for its holder to
 * move into place.
 */
#include "standins/layout/tables/table_flow.h"

#include <algorithm>

#include "standins/layout/tables/row_pieces.h"

namespace standins::layout {
namespace {

// Heading rows are repeated only while they leave most of a page for the rows under them.
constexpr double kMostHeadingShare = 0.5;

// Expects `row` to be in the table already: with one row its box replaces whatever was there, and
// later rows widen it. The bottom is taken from `row`, so rows must come from top to bottom.
void ExtendRect(TableFragment& table, const Rect& row) {
  if (table.rows.size() == 1) {
    table.rect = row;
    return;
  }
  const double left = std::min(table.rect.x, row.x);
  const double right = std::max(table.rect.Right(), row.Right());
  table.rect = Rect{left, table.rect.y, right - left, row.Bottom() - table.rect.y};
}

/// Whether a page break may cut the row.
bool IsSplittable(const MeasuredRow& row) {
  return !row.input->cantSplit && row.input->heightRule != RowHeightRule::Exact;
}

// The table with its first row only, copied without the rows below it.
TableBlock FirstRowOf(const TableBlock& block) {
  TableBlock first;
  first.id = block.id;
  first.gridColumns = block.gridColumns;
  // Needs at least one row; `FirstRowHeight` returns before this for an empty table.
  first.rows.push_back(block.rows.front());
  first.indent = block.indent;
  first.align = block.align;
  first.rightToLeft = block.rightToLeft;
  first.start = block.start;
  first.end = block.end;
  return first;
}

}  // namespace

std::shared_ptr<TableFragment> LayOutWholeTable(const TableBlock& block, double width, StoryId story,
                                                FlowContext& context) {
  const MeasuredTable table = MeasureTable(block, width, story, context);
  auto fragment = std::make_shared<TableFragment>();
  fragment->story = story;
  fragment->table = block.id;
  double top = 0;
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const MeasuredRow& row = table.rows[r];
    fragment->rows.push_back(
        EmitRowPiece(row, static_cast<int32_t>(r), StartOfRow(row), EndOfRow(row), table.x, top, row.height));
    ExtendRect(*fragment, fragment->rows.back().rect);
    top += row.height;
  }
  // Waits for the loop to end, because a merged cell's height comes from the boxes of rows below
  // it.
  SpanMergedCells(*fragment, table);
  return fragment;
}

double TableFlow::FirstRowHeight(const TableBlock& block, double width, StoryId story, FlowContext& context) {
  if (block.rows.empty()) return 0;
  const MeasuredTable table = MeasureTable(FirstRowOf(block), width, story, context);
  return table.rows.front().height;
}

void TableFlow::Place(const TableBlock& table, StoryId story) {
  story_ = story;
  table_ = MeasureTable(table, flow_.Width(), story, context_);
  // Comes after measuring, which gives the size to place, and before a fragment opens, which reads
  // the `table_.x` set here.
  if (table.position) MoveToPosition(*table.position);
  // Done while no fragment is open, so moving on leaves no empty part of the table behind.
  if (!HeadingsFitWithFirstRow()) flow_.NextColumn();
  OpenFragment(false);
  for (size_t r = 0; r < table_.rows.size(); ++r) PlaceRow(r);
  CloseFragment(false);
}

// A floating table stands where its position puts it across the page, and no higher than it
// puts it; the text after it goes on below it.
void TableFlow::MoveToPosition(const FloatObject& position) {
  FloatObject placement = position;
  placement.width = table_.width;
  placement.height = 0;
  // The height is that of the uncut table, even if page breaks divide it later.
  for (const MeasuredRow& row : table_.rows) placement.height += row.height;
  const Rect rect =
      PlaceFloat(placement, FloatReference{&flow_.Geometry(), flow_.X(), flow_.Width(), flow_.Y()});
  // Kept relative to the column, because the column's own `X()` is added again wherever a row is
  // placed.
  table_.x = rect.x - flow_.X();
  // The flow is only moved down. At 200, a position of 260 adds 60 points, while one of 150
  // changes nothing.
  if (rect.y > flow_.Y()) flow_.Space(rect.y - flow_.Y());
}

void TableFlow::PlaceRow(size_t index) {
  // Set before any break, since `RepeatHeadings` uses it to tell whether the headings themselves
  // are being placed.
  placing_ = index;
  const MeasuredRow& row = table_.rows[index];
  RowProgress from = StartOfRow(row);
  const bool splittable = IsSplittable(row);
  // Each pass shows at least one more unit of the row, or ends it, so the loop ends.
  for (;;) {
    const RowProgress end = EndOfRow(row);
    const double whole = PieceHeight(row, from, end);
    if (flow_.Fits(whole, NotesOfPiece(row, from, end))) return AddPiece(index, from, end, whole, false);
    // Here a further break would gain no room, so a splittable row is forced to show something.
    const bool atTop = flow_.AtColumnTop() || OnlyHeadingsAbove();
    // With 50 points left and one cell of ten 12-point lines without margins, four lines (48
    // points) go here and six are left for the next column.
    const RowProgress to = splittable ? FitRow(row, from, flow_.Remaining(), atTop) : from;
    // A row that cannot be cut, or whose units all go in although its full height or notes do not
    // fit, is placed whole and may run over. Breaking again would only repeat the same situation.
    if (atTop && (to == from || RowDone(row, to))) return AddPiece(index, from, end, whole, false);
    if (to != from) {
      AddPiece(index, from, to, PieceHeight(row, from, to), false);
      from = to;
    }
    BreakPage();
  }
}

void TableFlow::AddPiece(size_t index, const RowProgress& from, const RowProgress& to, double height,
                         bool repeated) {
  const MeasuredRow& row = table_.rows[index];
  RowFragment piece =
      EmitRowPiece(row, static_cast<int32_t>(index), from, to, flow_.X() + table_.x, flow_.Y(), height);
  piece.repeatedHeading = repeated;
  // A repeated heading brings neither its floats nor its notes again; both belong to the row's
  // first showing.
  if (!repeated) AddCellFloats(row, from, to, piece.rect.y);
  fragment_->rows.push_back(std::move(piece));
  ExtendRect(*fragment_, fragment_->rows.back().rect);
  // Taken last, because the piece and its floats are placed from the flow's position before this
  // height is used up.
  flow_.Take(height, repeated ? std::vector<int32_t>{} : NotesOfPiece(row, from, to));
}

void TableFlow::AddCellFloats(const MeasuredRow& row, const RowProgress& from, const RowProgress& to,
                              double top) {
  for (size_t c = 0; c < row.cells.size(); ++c) {
    const MeasuredCell& cell = row.cells[c];
    if (cell.covered) continue;
    const CellMargins& margins = cell.input->margins;
    const double x = flow_.X() + table_.x + cell.x + margins.start;
    // Margins wider than the cell would give a negative width: 10 less 6 and 6 is -2, which
    // becomes 1.
    const double width = std::max(1.0, cell.width - margins.start - margins.end);
    std::vector<FloatFragment> floats = cell.content.FloatsOf(
        from[c], to[c], x, top + margins.top, width, flow_.Geometry(), flow_.CurrentPageIndex(), context_);
    for (FloatFragment& fragment : floats) flow_.CurrentPage().floats.push_back(std::move(fragment));
  }
}

bool TableFlow::HeadingsFitWithFirstRow() const {
  // No move is needed without headings, with nothing but headings, or at the top of a column,
  // where the next one would be no better.
  if (table_.headingRows == 0 || table_.headingRows >= table_.rows.size() || flow_.AtColumnTop()) return true;
  double headings = 0;
  for (size_t r = 0; r < table_.headingRows; ++r) headings += table_.rows[r].height;
  const MeasuredRow& first = table_.rows[table_.headingRows];
  if (flow_.Fits(headings + first.height, {})) return true;
  const double room = flow_.Remaining() - headings;
  if (!IsSplittable(first) || room <= 0) return false;
  const RowProgress start = StartOfRow(first);
  // One unit of one cell under the headings is enough to stay. `force` is off, as it would claim a
  // unit even where none fits.
  return FitRow(first, start, room, false) != start;
}

bool TableFlow::OnlyHeadingsAbove() const {
  // After repeated headings the flow is no longer at the column's top, yet another break would
  // bring the same headings and the same room. Without this test, a row too tall for that room
  // would break pages forever.
  if (fragment_ == nullptr || fragment_->rows.empty() || !fragment_->continued) return false;
  return std::all_of(fragment_->rows.begin(), fragment_->rows.end(),
                     [](const RowFragment& row) { return row.repeatedHeading; });
}

void TableFlow::OpenFragment(bool continued) {
  fragment_ = std::make_shared<TableFragment>();
  fragment_->story = story_;
  fragment_->table = table_.input->id;
  fragment_->continued = continued;
  // A box without height, which the first row replaces.
  fragment_->rect = Rect{flow_.X() + table_.x, flow_.Y(), table_.width, 0};
}

void TableFlow::CloseFragment(bool continues) {
  fragment_->continues = continues;
  // A fragment that got no rows is dropped, as when the first row moves on to the next column.
  if (!fragment_->rows.empty()) {
    SpanMergedCells(*fragment_, table_);
    flow_.CurrentPage().body.push_back(PageItem{fragment_});
  }
  fragment_.reset();
}

void TableFlow::BreakPage() {
  // Closing puts the fragment on the current page, so it comes before the move; opening reads the
  // new position, so it comes after.
  CloseFragment(true);
  flow_.NextColumn();
  OpenFragment(true);
  RepeatHeadings();
}

void TableFlow::RepeatHeadings() {
  double height = 0;
  for (size_t r = 0; r < table_.headingRows; ++r) height += table_.rows[r].height;
  // A break among the heading rows themselves repeats none of them.
  if (table_.headingRows == 0 || placing_ < table_.headingRows) return;
  // In a column 700 points high, headings of up to 350 are repeated.
  if (height > flow_.ColumnHeight() * kMostHeadingShare) return;
  for (size_t r = 0; r < table_.headingRows; ++r) {
    const MeasuredRow& row = table_.rows[r];
    // Added directly and not through `PlaceRow`, which could break the page again and call back
    // here.
    AddPiece(r, StartOfRow(row), EndOfRow(row), row.height, true);
  }
}

}  // namespace standins::layout
