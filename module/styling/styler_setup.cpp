/*
 * Connects the tagging pass to its CDynamicViewStyler. CreateDynamicViewStyler builds the styler
 * and stores it in the context; the other entry points fetch it through ActiveStyler and do
 * nothing when that gives null, so callers need not test the route themselves. The styler holds
 * pointers into the context's own containers, so both work on the same data. Creation has to come
 * before the other calls, as none of them makes a styler.
 */
#include "module/styling/styler_setup.h"

#include "module/detectors/detector_setup.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/logging/feature_flag.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/dynamic_route.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

namespace {

// Takes engineOutput as the bits of the view handle; without a conversion context an empty handle
// goes back.
pdf::DynamicView ConversionDynamicView() {
  if (g_pConversionContext == nullptr) return {};
  return pdf::DynamicView(reinterpret_cast<uint64_t>(g_pConversionContext->engineOutput));
}

// The containers are handed over by address, so they must stay valid for as long as the styler
// uses them. The document's Tables collection is fetched only when the context holds none.
StylerBindings BindingsOf(TaggingContext& context) {
  StylerBindings bindings;
  bindings.pdfDocument = context.m_pdfDocument;
  bindings.wordDocument = context.m_document;
  bindings.wordTables = context.m_tables
                            ? context.m_tables
                            : com::Dispatch(context.m_document.Get<com::Ptr<com::IDispatch>>(u"Tables"));
  bindings.dynamicView = ConversionDynamicView();
  bindings.textBoxStyles = &context.m_mapTextBoxStyles;
  bindings.textBoxExclusions = &context.m_textBoxExclusions;
  bindings.engineCounts = &context.m_listenerKeyedValues;
  bindings.engineListed = &context.m_listenerPointers;
  return bindings;
}

// Only the last entry of the open path counts: a path that ends in a TD gives true, one that ends
// in some other type below that TD gives false.
bool IsInTableCell(const TaggingContext& context) {
  if (context.m_openPath.empty()) return false;
  const pdf::Atom type = TypeOf(context.m_openPath.back());
  return type == GetTHAtom() || type == GetTDAtom() || type == GetTRAtom();
}

}  // namespace

com::HRESULT CreateDynamicViewStyler(TaggingContext& context) {
  Swallow(ErrorKinds::Com, "CreateDynamicViewStyler", [&] {
    context.m_styler = OwnedBy<CDynamicViewStyler>(new CDynamicViewStyler(BindingsOf(context)),
                                                   [](CDynamicViewStyler* styler) { delete styler; });
  });
  CDynamicViewStyler* styler = context.m_styler.get();
  if (styler == nullptr) return com::S_OK;
  // From here on the guard above no longer applies: a COM error while the Sections collection or
  // its count is fetched passes to the caller.
  styler->CollectSectionColumns();
  // Must be set before CollectSectionEndPages, which returns S_OK without reading a page when
  // wordSections is empty.
  styler->wordSections = styler->wordDocument.Sections();
  styler->sectionCount = styler->wordSections.Count();
  return styler->CollectSectionEndPages();
}

CDynamicViewStyler* ActiveStyler(TaggingContext& context) {
  return IsDynamicRoute() ? context.m_styler.get() : nullptr;
}

void StartStylerPage(TaggingContext& context, pdf::Object page) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  if (styler == nullptr) return;
  const int32_t number = CallHost(pdf::DocModel::PageNumber, page);
  // The last argument is the number the styler has held until now, so the page being left is
  // passed along with the new one.
  styler->SetCurrentPage(page, number, styler->currentPageNumber);
}

// Works on copies of the Word paragraph and the pending count. StyleElement changes the copies,
// and both are written back after the guard, so progress made before an exception is kept.
void StyleParagraphElement(TaggingContext& context, pdf::Element element, com::Dispatch& paragraph,
                           uint8_t* advance, int16_t stylingFlag) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  if (styler == nullptr || !paragraph) return;
  word::Paragraph current(paragraph.Object());
  // Gives StyleElement a flag to write to when the caller passes no `advance`.
  uint8_t unused = 1;
  uint8_t& keep = advance != nullptr ? *advance : unused;
  auto counter = static_cast<int32_t>(context.m_pendingParagraphs);
  const ParagraphMaps maps{&context.m_mapShapeRecords, &context.m_mapHyperlinkMarkers, &context.m_lineBreaks,
                           &context.m_tabs};
  const StyleElementPlace place{.inTableCell = IsInTableCell(context), .cellBackground = stylingFlag != 0};
  Swallow(ErrorKinds::Any, "StyleElement", [&] {
    styler->StyleElement(element, current, keep, counter, place, maps, BorderedParagraphSink(context));
  });
  context.m_pendingParagraphs = static_cast<uint32_t>(counter);
  paragraph = com::Dispatch(current.Object());
}

// The type decides what happens. A TOC is only queued with its index, a figure is aligned only
// when there is a current paragraph, and notes are classified only when isFENoteEnabled is set.
// The flag given to ClassifyNoteText is true for a footnote and false for an endnote.
void StyleTopLevelElement(TaggingContext& context, pdf::Element element, pdf::Atom type, int32_t index) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  if (styler == nullptr) return;
  if (type == GetTOCAtom()) styler->continuedElements.push_back({element, index});
  if (type == GetFigureAtom() && context.m_currentParagraph)
    styler->AlignAnchoredShape(element, word::Paragraph(context.m_currentParagraph.Object()));
  if (context.isFENoteEnabled != 0 && (type == GetFootnoteAtom() || type == GetEndnoteAtom()))
    styler->ClassifyNoteText(element, type == GetFootnoteAtom());
}

void StyleMultiColumnList(TaggingContext& context, pdf::Element list) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  if (styler != nullptr && context.m_currentParagraph)
    styler->StyleMultiColumnList(list, word::Paragraph(context.m_currentParagraph.Object()));
}

void StyleWalkedElement(TaggingContext& context, pdf::Element element, pdf::Atom type) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  if (styler != nullptr && type == GetTOCIAtom())
    styler->MergeLinkAnnotations(element, context.m_pdfObjDocument);
}

void StyleEmptyParagraphRun(TaggingContext& context, pdf::Element element) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  static CachedFeatureFlag handleEmptyParagraphs{{u"HandleEmptyParas", false}};
  if (styler == nullptr || !handleEmptyParagraphs.Enabled()) return;
  // The count and the last page live in the styler and go in by address, so a run of empty
  // paragraphs carries over from one call to the next.
  styler->StyleEmptyParagraph(element, &context.m_topLevelElements, &styler->emptyParagraphCount,
                              &styler->emptyParagraphLastPage);
}

// The locator is looked for in alternate text, so an element without any is not listed.
void NoteTableCellElement(TaggingContext& context, pdf::Element element) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  if (styler != nullptr && styler->HasTableCellLocator(element)) styler->tableCellElements.push_back(element);
}

}  // namespace vlmx
