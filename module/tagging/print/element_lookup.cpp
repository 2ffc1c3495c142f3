/*
 * Turns a raster point into an element by way of its packed colour: sample the raster, pick the
 * table whose range reaches the colour, check the index within that table, then ask the table for
 * the element. When a step fails, the lookup tries the colour of a neighbouring sample before it
 * gives up. The two range tests at the end use the same tables but neither the raster nor the page
 * record.
 */
#include "module/tagging/print/element_lookup.h"

#include "module/marking/color_ids.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/element_table.h"
#include "module/structmodel/lists_and_paras.h"
#include "module/structmodel/table_elements.h"
#include "module/tagging/print/colour_raster.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/print_request.h"

namespace vlmx {

namespace {

/// The tables whose colours count as element colours for the body range: the main text's
/// paragraphs, the footnotes and the endnotes.
constexpr size_t kElementColourTables[] = {0, 2, 3};
constexpr size_t kParagraphTable = 0;

struct TableHit {
  CElementTable* table = nullptr;
  size_t number = 0;
};

// The tables stand in colour order, so the first one whose last colour is not below `colour` is
// the candidate. The lower end is not tested here: a colour in a gap before the table still hits
// it, gets a negative index and is turned down by InTable.
TableHit FirstTableReaching(int32_t colour) {
  const auto& tables = PrintPreparation().elementTables;
  for (size_t t = 0; t < tables.size(); ++t)
    if (tables[t]->LastColor() >= colour) return {tables[t].get(), t};
  return {};
}

int32_t IndexInTable(const CElementTable& table, int32_t colour) {
  return IndexFromColor(colour) - IndexFromColor(table.FirstColor());
}

bool InTable(const CElementTable& table, int32_t index) { return index >= 0 && index < table.GetCount(); }

/// Whether the element was placed in a table row that refuses its content.
bool InRefusedRow(const CStructElem& element) {
  if (element.m_attached == 0) return false;
  const CStructElem* holder = element.m_parent;
  // One list level between element and cell is stepped over. With two, the cast to a cell fails
  // and the element counts as not refused.
  if (dynamic_cast<const CListsAndParas*>(holder) != nullptr) holder = holder->m_parent;
  const auto* cell = dynamic_cast<const CCell*>(holder);
  if (cell == nullptr) return false;
  const auto* row = dynamic_cast<const CRow*>(cell->m_parent);
  return row != nullptr && row->GetRowFlag();
}

}  // namespace

void LookupElementAtPoint(PageTagRecord& record, double x, double y, CStructElem*& out, int32_t& colour,
                          int32_t& direction) {
  int32_t c = SampleRaster(record, static_cast<int32_t>(x), static_cast<int32_t>(y));
  if (direction != 0)
    c = colour;
  else
    colour = c;
  const auto neighbour = [&] {
    // A miss leaves c at 0, while `colour` keeps the value it had for the caller.
    c = FindNeighbourColour(record, x, y, direction);
    if (c != 0) colour = c;
    return c != 0;
  };
  if (c == 0 && !neighbour()) return;
  TableHit hit = FirstTableReaching(c);
  if (hit.table == nullptr && (!neighbour() || (hit = FirstTableReaching(c)).table == nullptr)) return;
  int32_t index = IndexInTable(*hit.table, c);
  if (!InTable(*hit.table, index)) {
    if (!neighbour() || (hit = FirstTableReaching(c)).table == nullptr) return;
    index = IndexInTable(*hit.table, c);
    if (!InTable(*hit.table, index)) return;
  }
  // Noted before the lookup, so the index stays recorded even when no element is found or its row
  // refuses it.
  if (hit.number == kParagraphTable) record.m_lastParagraphIndex = index;
  hit.table->FindByColor(c, record.m_pageIndex, &out);
  if (out != nullptr && InRefusedRow(*out)) out = nullptr;
}

bool IsElementColour(int32_t colour) {
  if (colour == 0) return false;
  const auto& tables = PrintPreparation().elementTables;
  // A table number beyond the tables present is skipped rather than indexed.
  for (const size_t t : kElementColourTables)
    if (t < tables.size() && tables[t]->FirstColor() <= colour && colour <= tables[t]->LastColor())
      return true;
  return false;
}

bool IsTableColour(int32_t colour) {
  if (colour == 0) return false;
  for (const auto& table : PrintPreparation().elementTables)
    if (table->FirstColor() <= colour && colour <= table->LastColor()) return true;
  return false;
}

}  // namespace vlmx
