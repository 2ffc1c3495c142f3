/*
 * Holds three independent helpers that share no state: one ties a floating shape to its anchor
 * paragraph, one computes a share of the page area, and one measures a text.
 */
#include <cstdlib>

#include "module/marking/element_table.h"
#include "module/structmodel/page_setup_queries.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/shape_geometry.h"
#include "module/structmodel/shapes.h"
#include "platform/win/code_pages.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"

namespace vlmx {

void ResolveAnchorParagraph(CNonInlineShape& shape, const word::Range& anchor, const CElementTable& table) {
  const std::u16string id = anchor.Paragraphs().Item(1).ID();
  if (id.empty()) return;
  // Parsing stops at the first character that is no digit, and an ID without a leading number
  // looks up element 0.
  const int32_t number = std::atoi(win::WideToMultiByte(win::GetACP(), id).c_str());
  CStructElem* element = nullptr;
  table.GetElement(number, &element);
  // The cast yields null both for a lookup that left the pointer null and for an element that is
  // no paragraph.
  auto* paragraph = dynamic_cast<CParagraph*>(element);
  if (paragraph == nullptr) return;
  paragraph->SetAnchoredShape(1);
  shape.m_anchorParagraph = paragraph;
}

void ComputePageAreaPercent(float values[3], const word::Range& range) {
  values[2] = values[0] * values[1] / (PageHeightOfRange(range) * PageWidthOfRange(range)) * 100.0f;
}

int32_t TextLengthLessWordCount(const char16_t* nullable) {
  if (nullable == nullptr) return 0;
  const std::u16string_view text(nullable);
  int32_t words = 0;
  bool inWord = false;
  for (const char16_t c : text) {
    const bool separator = c == u' ' || c == u'\t';
    if (!separator && !inWord) ++words;
    inWord = !separator;
  }
  // "ab cd" gives 5 + 1 - 2 = 4, and an empty text gives 1.
  return static_cast<int32_t>(text.size()) + 1 - words;
}

}  // namespace vlmx
