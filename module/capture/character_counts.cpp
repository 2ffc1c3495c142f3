#include "module/capture/character_counts.h"

#include "module/capture/scan_text.h"
#include "module/include/errors/swallow.h"
#include "module/tagging/tagging_context.h"
#include "platform/word/document.h"
#include "platform/word/find.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

void CountHit(const word::Range& hit, LocatorCounts& counts) {
  const word::Paragraph paragraph = hit.Paragraphs().Item(1);
  if (!paragraph) return;
  const std::u16string locator = paragraph.ID();
  if (!locator.empty()) ++counts[NarrowScanKey(locator)];
}

/// Each hit moves the range onto the found character, so the next search goes on after it.
com::HRESULT CountSearchHits(const TaggingContext& context, std::u16string_view code, LocatorCounts& counts) {
  const bool ran = Swallow(ErrorKinds::Com, "CountSearchHits", [&] {
    const word::Range range = word::Document(context.m_document.Object()).Range();
    const word::Find find = range.Find();
    find.ClearFormatting();
    find.SetText(code);
    while (find.Execute()) CountHit(range, counts);
  });
  return ran ? com::S_OK : com::E_FAIL;
}

}  // namespace

com::HRESULT FindManualLineBreaks(TaggingContext& context) {
  return CountSearchHits(context, kManualLineBreakCode, context.m_lineBreaks);
}

com::HRESULT FindTabCharacters(TaggingContext& context) {
  return CountSearchHits(context, kTabCode, context.m_tabs);
}

}  // namespace vlmx
