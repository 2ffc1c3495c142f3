/*
 * Runs the destination work in a fixed order: contents links, removal of invalid annotations, the
 * page pass, then the outline step. The page pass reads each GoTo link's place, matches it with
 * the cross-references recorded for that page and adds the target paragraph's element to the
 * link's action. The builder carries the inputs and collects the page heights. Two separate
 * feature flags switch the page links and the outline step.
 */
#include "module/tagging/rework_steps/link_destinations.h"

#include <vector>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/acquired_page.h"
#include "module/tagging/rework_steps/invalid_annotations.h"
#include "module/tagging/rework_steps/outline_destinations.h"
#include "module/tagging/rework_steps/structure_destination.h"
#include "module/tagging/rework_steps/structured_destination_builder.h"
#include "module/tagging/rework_steps/toc_entry_links.h"
#include "module/tagging/rework_steps/xref_entry_match.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"
#include "platform/word/document.h"
#include "platform/word/fields.h"

namespace vlmx {

namespace {

bool IsLinkDestinationOn() {
  static CachedFeatureFlag flag{flags::EnableStructuredDestination};
  return flag.Enabled();
}

bool IsOutlineDestinationOn() {
  static CachedFeatureFlag flag{flags::EnableBookmarkStructDest};
  return flag.Enabled();
}

float ToFloat(pdf::Fixed value) { return CallHost(pdf::PendSupport::FixedToFloat, value); }

/// Contents entries get links of their own unless the document's only table of contents is
/// made of hyperlinks already.
bool ContentsEntriesNeedLinks(const com::Dispatch& wordDocument) {
  const word::TablesOfContents contents = word::Document(wordDocument.Object()).TablesOfContents();
  const int32_t count = contents.Count();
  // With several tables the answer is yes without looking at their hyperlink settings; with none
  // it is no.
  if (count > 1) return true;
  return count == 1 && !contents.Item(1).UseHyperlinks();
}

/// The GoTo action of a link annotation; none for other annotations and actions.
pdf::Action GoToActionOf(pdf::Annotation annotation) {
  // Each test guards the next one: the action is read only from a link, and its subtype only once
  // the action is known to be valid.
  if (CallHost(pdf::DocModel::AnnotationSubtype, annotation) != GetLinkAtom()) return {};
  const pdf::Action action = CallHost(pdf::DocModel::AnnotationAction, annotation);
  if (!CallHost(pdf::DocModel::ActionIsValid, action)) return {};
  if (CallHost(pdf::DocModel::ActionSubtype, action) != GetGoToAtom()) return {};
  return action;
}

LinkSpan SpanOf(pdf::Annotation annotation, float pageHeight) {
  pdf::FixedRect rect;
  CallHost(pdf::DocModel::AnnotationRect, annotation, &rect);
  // PDF measures y upwards and the span runs downwards from the page top. On a page 792 high, a
  // link with top 720 and bottom 700 gives 72 to 92.
  return {pageHeight - ToFloat(rect.top), pageHeight - ToFloat(rect.bottom)};
}

/// The links of one page and the cross-references that Word recorded on it.
class PageLinks {
 public:
  PageLinks(StructuredDestinationBuilder& builder, pdf::Page page, int32_t pageIndex, float height)
      : builder_(builder),
        page_(page),
        height_(height),
        entries_((*builder.xrefEntriesByPage)[pageIndex + 1]),
        count_(CallHost(pdf::DocModel::AnnotationCount, page)) {}

  void Run() {
    for (int32_t k = 0; k < count_; ++k) LinkAnnotation(k);
  }

 private:
  void LinkAnnotation(int32_t index) {
    const pdf::Annotation annotation = CallHost(pdf::DocModel::AnnotationAt, page_, index);
    const pdf::Action action = GoToActionOf(annotation);
    if (action.IsNone()) return;
    const XRefEntry* entry = MatchXRefEntry(entries_, count_, index, SpanOf(annotation, height_));
    if (entry == nullptr) return;
    const pdf::Element element = (*builder_.xrefElements)[entry->targetLocator];
    // With no element to name, the link keeps its action as it was.
    if (IsNullObject(element)) return;
    AddStructureDestination(builder_.pdfDocument, action, element);
  }

  // Held by reference, so the builder must outlive this object, which lives only for one page's
  // run.
  StructuredDestinationBuilder& builder_;
  pdf::Page page_;
  float height_;
  // Filed under the 1-based page number, while the page pass counts from 0: page index 0 takes key
  // 1.
  const std::vector<XRefEntry> entries_;
  int32_t count_;
};

float PageHeight(pdf::Page page) {
  pdf::FixedRect box;
  CallHost(pdf::DocModel::MediaBox, page, &box);
  // Top minus bottom, since y grows upwards. The subtraction is done in fixed point, before the
  // conversion to float.
  return ToFloat(box.top - box.bottom);
}

void ProcessPage(StructuredDestinationBuilder& builder, int32_t pageIndex) {
  TryHostStep("AddStructuredDestinations", [&] {
    const AcquiredPage page(builder.pdfDocument, pageIndex);
    const float height = PageHeight(page.Get());
    // Stored before the flag is tested, so the heights are filled in even when page links get no
    // destinations.
    builder.m_pageHeights[pageIndex] = height;
    if (!IsLinkDestinationOn()) return;
    PageLinks(builder, page.Get(), pageIndex, height).Run();
  });
}

int32_t PageCountOf(pdf::Document document) {
  HostFrame frame;
  return CallHost(pdf::DocModel::PageCount, document);
}

}  // namespace

void AddStructuredDestinations(StructuredDestinationBuilder* builder) {
  if (builder == nullptr) return;
  // Read outside any TryHostStep. The contents links and the removal below add and drop
  // annotations but no pages, so the count serves every step.
  const int32_t pageCount = PageCountOf(builder->pdfDocument);
  if (ContentsEntriesNeedLinks(builder->wordDocument))
    AddTOCEntryLinks(builder->pdfDocument, *builder->tocEntryLocators, *builder->tocEntryTargets,
                     *builder->xrefElements);
  // Has to come before the page pass, which matches links by annotation index and count; a later
  // removal would shift both.
  RemoveInvalidAnnotations(builder->pdfDocument, pageCount);
  for (int32_t index = 0; index < pageCount; ++index) ProcessPage(*builder, index);
  // Comes last, when the page pass has already recorded the page heights in the builder.
  if (IsOutlineDestinationOn()) AddBookmarkStructDestinations(builder, pageCount);
}

}  // namespace vlmx
