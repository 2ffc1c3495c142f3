/*
 * Turns a Word table into rows of cells by walking its cells once in Word's order and starting a
 * row at each new row number. The column edges come first; the style-marked header cells come
 * last, because they depend on how many cells each row has.
 */
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/block_element.h"
#include "module/structmodel/context_listing.h"
#include "module/structmodel/table_elements.h"
#include "module/structmodel/table_header_marking.h"
#include "module/structmodel/word_request.h"
#include "platform/word/constants.h"
#include "platform/word/tables.h"

namespace vlmx {

namespace {

/// How the rows of a table say whether they are heading rows.
struct HeadingRule {
  bool allHeading = false;  ///< Rows.HeadingFormat is set.
  bool breakable = false;   ///< The rows may break across pages.
  bool perRow = true;       ///< Each row's own HeadingFormat can be read.
};

HeadingRule ReadHeadingRule(const word::Table& table) {
  const word::Rows rows = table.Rows();
  HeadingRule rule;
  rule.allHeading = rows.HeadingFormat() != 0;
  rule.breakable = rows.AllowBreakAcrossPages() != 0;
  return rule;
}

// Once a row's own HeadingFormat fails to read, `perRow` stays false for the rest of the table and
// later rows are not asked. The table-wide values then decide: a row is a heading only if
// Rows.HeadingFormat is set and rows may not break across pages.
uint8_t RowHeaderFlag(HeadingRule& rule, const word::Cell& cell) {
  uint8_t header = 0;
  if (rule.perRow) {
    rule.perRow = Swallow(ErrorKinds::Any, "CTable::BuildFromWordTable",
                          [&] { header = cell.Row().HeadingFormat() == word::kTrue ? 1 : 0; });
  }
  if (rule.allHeading && !rule.breakable && !rule.perRow) header = 1;
  return header;
}

void ListTableWithoutBodyRows(CTable& table) {
  if (g_pConversionContext != nullptr && g_pConversionContext->docPrep)
    g_pConversionContext->docPrep->tablesWithoutBodyRows.push_back(&table);
}

}  // namespace

CTable::CTable() {
  CreateBlockElement(*this, "Table");
  ListInContext(*this);
}

CTable::~CTable() { UnlistFromContext(*this); }

void CTable::BuildFromWordTable(const word::Table& table) {
  // An error here is swallowed, so the rows are still built, with whatever edges were gathered
  // before it.
  Swallow(ErrorKinds::Any, "CTable::ComputeColumnEdges", [&] { ComputeColumnEdges(table); });
  HeadingRule rule = ReadHeadingRule(table);
  int32_t lastRow = 0;
  for (word::Cell cell = table.Cell(1, 1); static_cast<bool>(cell); cell = cell.Next()) {
    const int32_t rowNumber = cell.RowIndex();
    ClearUndoOnWord9AndLater();
    // BuildCells collects a whole row at once, so its remaining cells are passed over here. With
    // cells in rows 1, 1, 2, 2 only the first and third start a row.
    if (rowNumber <= lastRow) continue;
    auto row = std::make_unique<CRow>();
    // Must be set before BuildCells, which reads it to decide whether the new cells become TH.
    row->m_header = RowHeaderFlag(rule, cell);
    row->m_parent = this;
    if (row->m_header == 0) ++m_bodyRowCount;
    row->BuildCells(rowNumber, table);
    m_rows.push_back(std::move(row));
    lastRow = rowNumber;
  }
  if (m_bodyRowCount == 0) ListTableWithoutBodyRows(*this);
  if (IsTableHeaderScopeUpdateEnabled()) {
    Swallow(ErrorKinds::Any, "CTable::BuildFromWordTable",
            [&] { MarkStyledHeaderCells(*this, ReadTableHeaderOptions(table)); });
  }
}

}  // namespace vlmx
