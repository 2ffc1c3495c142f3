/*
 * Keeps an "L" element listed in the context for as long as its object lives, and steps through a
 * range's paragraphs without storing them.
 */
#include "module/structmodel/lists_and_paras.h"

#include "module/structmodel/block_element.h"
#include "module/structmodel/context_listing.h"
#include "platform/word/paragraphs.h"

namespace vlmx {

CListsAndParas::CListsAndParas() {
  CreateBlockElement(*this, "L");
  ListInContext(*this);
}

CListsAndParas::~CListsAndParas() { UnlistFromContext(*this); }

void CListsAndParas::WalkParagraphs(const word::Paragraphs& paragraphs) {
  const int32_t count = paragraphs.Count();
  if (count < 1) return;
  // Word counts from 1. The loop calls Next count - 1 times, so it never steps past the last
  // paragraph.
  word::Paragraph paragraph = paragraphs.Item(1);
  for (int32_t i = 2; i <= count; ++i) paragraph = paragraph.Next();
}

}  // namespace vlmx
