/*
 * Fills a "TD" element from a Word cell. Nested tables are built first, each running the same path
 * for its own cells, then the paragraphs of the cell's range.
 */
#include "module/structmodel/block_element.h"
#include "module/structmodel/table_elements.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"
#include "platform/word/tables.h"

namespace vlmx {

CCell::CCell() { CreateBlockElement(*this, "TD"); }
CCell::~CCell() = default;

void CCell::BuildFromWordCell(const word::Cell& cell) {
  const word::Tables tables = cell.Tables();
  for (int32_t i = 1, n = tables.Count(); i <= n; ++i) {
    auto nested = std::make_unique<CTable>();
    nested->m_parent = this;
    nested->BuildFromWordTable(tables.Item(i));
    m_tables.push_back(std::move(nested));
  }
  const word::Range range = cell.Range();
  m_rangeStart = range.Start();
  m_rangeEnd = range.End();
  m_list = std::make_unique<CListsAndParas>();
  m_list->m_parent = this;
  m_list->WalkParagraphs(range.Paragraphs());
  // The attributes must be written before the next call, which attaches them to the element.
  WriteAttributes(cell);
  AttachAttributesAndClass();
}

}  // namespace vlmx
