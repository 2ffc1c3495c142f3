/*
 * Walks an element table once and files each paragraph in the slot of its own index, growing the
 * vector on demand: paragraphs numbered 5 and 2 give six slots, with null in 0, 1, 3 and 4.
 */
#include "module/capture/story_paragraphs.h"

#include "module/marking/element_table.h"
#include "module/structmodel/paragraph.h"

namespace vlmx {

std::vector<CParagraph*> ParagraphsByStoryIndex(const CElementTable& table) {
  std::vector<CParagraph*> paragraphs;
  for (int32_t i = 0, n = table.GetCount(); i < n; ++i) {
    CStructElem* element = nullptr;
    table.GetElement(i, &element);
    auto* paragraph = dynamic_cast<CParagraph*>(element);
    if (paragraph == nullptr || paragraph->m_paragraphIndex < 0) continue;
    const auto index = static_cast<size_t>(paragraph->m_paragraphIndex);
    if (index >= paragraphs.size()) paragraphs.resize(index + 1, nullptr);
    paragraphs[index] = paragraph;
  }
  return paragraphs;
}

}  // namespace vlmx
