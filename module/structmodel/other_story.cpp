/*
 * Creates a story's element and fills the object from a Word range, tables first and then the list
 * element, each with the story as its parent.
 */
#include "module/structmodel/other_story.h"

#include "module/include/hft_table.h"
#include "module/structmodel/element_creation.h"
#include "platform/pdf/struct_write.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"
#include "platform/word/tables.h"

namespace vlmx {

COtherStory::COtherStory() {
  m_parent = this;
  CallHost(pdf::StructWrite::CreateElement, CurrentElementCreation().document, &m_element, pdf::kInvalidAtom,
           0);
}

COtherStory::~COtherStory() = default;

// Expects one call per object: tables are appended to those already there, whereas the list
// element is replaced.
void COtherStory::BuildFromRange(const word::Range& range) {
  const word::Tables tables = range.Tables();
  for (int32_t i = 1, n = tables.Count(); i <= n; ++i) {
    auto table = std::make_unique<CTable>();
    table->m_parent = this;
    table->BuildFromWordTable(tables.Item(i));
    // The table is stored only once it is built, so one whose build throws is destroyed and leaves
    // no half-filled entry behind.
    m_tables.push_back(std::move(table));
  }
  m_listsAndParas = std::make_unique<CListsAndParas>();
  m_listsAndParas->m_parent = this;
  m_listsAndParas->WalkParagraphs(range.Paragraphs());
}

}  // namespace vlmx
