// Places a table in the flow of pages: rows that fit, rows cut where a page ends, and heading
// rows printed again at the top of each later page.
#pragma once

#include <memory>

#include "standins/layout/input/table_block.h"
#include "standins/layout/pages/body_flow.h"
#include "standins/layout/pages/flow_context.h"
#include "standins/layout/tables/row_pieces.h"
#include "standins/layout/tables/table_measure.h"

namespace standins::layout {

/// A table laid out whole, with no page breaks, its top-left corner at (0, 0); for nested
/// tables, headers, footers and text boxes.
std::shared_ptr<TableFragment> LayOutWholeTable(const TableBlock& table, double width, StoryId story,
                                                FlowContext& context);

/// Places tables in the body's flow.
class TableFlow {
 public:
  TableFlow(BodyFlow& flow, FlowContext& context, Region region = Region::Body)
      : flow_(flow), context_(context), region_(region) {}

  /// Places `table` of `story` at the cursor, onto as many pages as it needs.
  void Place(const TableBlock& table, StoryId story);
  /// Height of the table's first row, for keeping a paragraph with the table that follows it.
  static double FirstRowHeight(const TableBlock& table, double width, StoryId story, FlowContext& context);

 private:
  void MoveToPosition(const FloatObject& position);
  void PlaceRow(size_t index);
  void OpenFragment(bool continued);
  void CloseFragment(bool continues);
  void BreakPage();
  void RepeatHeadings();
  void AddPiece(size_t index, const RowProgress& from, const RowProgress& to, double height, bool repeated);
  bool OnlyHeadingsAbove() const;
  /// Whether the heading rows and at least a line of the row under them fit in the column: heading
  /// rows are never left alone at a column's foot.
  bool HeadingsFitWithFirstRow() const;
  void AddCellFloats(const MeasuredRow& row, const RowProgress& from, const RowProgress& to, double top);

  BodyFlow& flow_;
  FlowContext& context_;
  Region region_;
  StoryId story_;
  MeasuredTable table_;
  std::shared_ptr<TableFragment> fragment_;
  size_t placing_ = 0;
};

}  // namespace standins::layout
