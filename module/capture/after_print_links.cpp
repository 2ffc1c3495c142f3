#include "module/capture/after_print_links.h"

#include <array>

#include "module/capture/field_locking.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marking_settings.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/paragraph.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The element tables by the story type of a typed link (Word's story types 1 to 11): main
/// text, footnotes, endnotes, text frames, headers and footers; -1 for none.
constexpr std::array<int32_t, 12> kTableOfStory = {-1, 0, 2, 3, 1, 1, 4, 4, 5, 5, 4, 5};
constexpr size_t kMainTextTable = 0;

CParagraph* ParagraphAt(const DocPrepContext& context, size_t table, int32_t number) {
  if (table >= context.elementTables.size() || !context.elementTables[table]) return nullptr;
  CStructElem* element = nullptr;
  context.elementTables[table]->GetElement(number, &element);
  return dynamic_cast<CParagraph*>(element);
}

CParagraph* MainTextParagraph(const DocPrepContext& context, int32_t number) {
  return ParagraphAt(context, kMainTextTable, number);
}

CParagraph* TypedLinkParagraph(const DocPrepContext& context, const CHyperlink& link) {
  if (link.m_storyType < 1 || link.m_storyType >= static_cast<int32_t>(kTableOfStory.size())) return nullptr;
  return ParagraphAt(context, static_cast<size_t>(kTableOfStory[link.m_storyType]), link.m_paragraphIndex);
}

/// A kind-5 link under each table-of-contents entry's paragraph that has none yet.
void AttachTocLinks(const DocPrepContext& context) {
  for (const auto& entry : context.tocLinks) {
    if (!entry) continue;
    CParagraph* paragraph = MainTextParagraph(context, entry->m_paragraphNumber);
    if (paragraph == nullptr || !paragraph->Links().empty()) continue;
    paragraph->AddFieldHyperlink(entry->m_geometry, entry->m_destinationPage)->m_linkKind =
        link_kind::FieldLink;
  }
}

}  // namespace

void SizeElementPageVectors(DocPrepContext& context) {
  for (const auto& table : context.elementTables)
    if (table) table->ReservePageChunks(context.pageCount);
}

void AttachHyperlinksToElements(DocPrepContext& context) {
  if (!marking::HyperlinkOption(marking::Request())) return;
  for (const auto& link : context.typedLinks) {
    if (!link) continue;
    if (CParagraph* paragraph = TypedLinkParagraph(context, *link)) paragraph->AddHyperlinkCopy(*link);
  }
}

void AcquireFieldsInfo(DocPrepContext& context, const word::Document& document) {
  if (marking::CrossReferenceLinkOption(marking::Request())) AttachTocLinks(context);
  LockDocumentFields(document);
}

void AcquireFootnotesAndEndnotes(DocPrepContext& context) {
  if (!marking::NoteLinkOption(marking::Request())) return;
  for (const auto& record : context.noteLinks) {
    if (!record) continue;
    if (CParagraph* paragraph = MainTextParagraph(context, record->m_paragraphNumber))
      paragraph->AddNoteLinkRecord(*record);
  }
}

void AcquireXRefLinks(DocPrepContext& context) {
  if (!marking::CrossReferenceLinkOption(marking::Request())) return;
  for (const auto& record : context.xrefLinks) {
    if (!record) continue;
    if (CParagraph* paragraph = MainTextParagraph(context, record->m_paragraphNumber))
      paragraph->AddXRefLinkRecord(*record);
  }
}

void FlagFoundParagraphElements(DocPrepContext& context) {
  for (const int32_t number : context.findHits)
    if (CParagraph* paragraph = MainTextParagraph(context, number)) paragraph->m_suspectFlag = 1;
}

}  // namespace vlmx
