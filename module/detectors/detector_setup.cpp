/*
 * Creates the detectors of a conversion, gives them their document and view, and feeds them while
 * the structure tree is reworked. Elements go through the styler, which gathers records for the
 * current page; HandPageToCollectors passes these on and empties the lists for the next page.
 * RunConstructDetection comes last: it assigns heading levels, looks for typed contents and lets
 * the construct manager rebuild the proposed ranges. Detectors and styler may be absent, and a
 * step that needs a missing one is skipped.
 */
#include "module/detectors/detector_setup.h"

#include "module/detectors/bordered_para_manager.h"
#include "module/detectors/construct_manager.h"
#include "module/detectors/element_rasterizer.h"
#include "module/detectors/flowchart_detector.h"
#include "module/detectors/heading_detector.h"
#include "module/detectors/object_associator.h"
#include "module/detectors/tab_space_table_handler.h"
#include "module/detectors/toc_detector.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_type_predicates.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/styler_setup.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework_steps/styler_records.h"
#include "module/tagging/tagging_context.h"

namespace vlmx {

namespace {

/// Word's reading order of a left-to-right paragraph.
constexpr int32_t kLeftToRight = 1;

template <typename T>
OwnedBy<T> Own(T* object) {
  // The deleter is made here, where the detector types are complete, as delete requires.
  return OwnedBy<T>(object, [](T* owned) { delete owned; });
}

/// The alignment that qualifies a heading besides centring: any for left-to-right text, right
/// for right-to-left. The reading order is read from Word once per conversion.
uint32_t AcceptedAlignment(TaggingContext& context) {
  // Until a current paragraph exists nothing is read and the next call tries again. After the
  // first reading, later paragraphs with another order do not change the answer.
  if (context.m_readingOrderRead == 0 && context.m_currentParagraph) {
    context.m_readingOrder = context.m_currentParagraph.Get<int32_t>(u"ReadingOrder");
    context.m_readingOrderRead = 1;
  }
  return context.m_readingOrder == kLeftToRight ? heading_align::Other : heading_align::Right;
}

/// Whether the page being built lies on the pages where the contents detector reads texts.
bool WithinTocPages(const TaggingContext& context, const CDynamicViewStyler& styler) {
  // A negative page number means that no page is set; the last contents page itself still counts.
  const CHandCraftedTOCDetector* toc = context.m_tocDetector.get();
  return toc != nullptr && styler.currentPageNumber >= 0 && styler.currentPageNumber <= toc->GetLastTocPage();
}

/// Hands the typed contents detection its headings and runs it, unless the tree holds a "TOC"
/// from Word's own field or the detection is switched off.
void DetectTypedContents(TaggingContext& context) {
  CHandCraftedTOCDetector* toc = context.m_tocDetector.get();
  if (toc == nullptr || context.m_tocSeen != 0 || context.m_bHCTOCFeatureEnabled == 0) return;
  // Stays empty without a heading detector, and the contents detection then runs with no ruled-out
  // headings.
  std::vector<RuledOutHeading> ruledOut;
  if (context.m_headingDetector) context.m_headingDetector->GetRuledOutRecords(&ruledOut);
  toc->CollectSectionHeadings(context.m_pdfDocument, context.m_structTreeRoot, ruledOut);
  DetectHandcraftedTOC(*toc, context.m_pdfDocument);
}

bool IsOfferedType(pdf::Atom type) {
  return type == GetPAtom() || type == GetTableAtom() || IsHeadingAtom(type);
}

}  // namespace

// The processors register with the manager in the order in which the construct run expects them.
void CreateDetectors(TaggingContext& context) {
  // Comes first, because the processors register with the manager in their constructors. The
  // heading detector is no processor and takes no manager.
  context.m_constructManager = Own(new HandcraftedConstructManager());
  context.m_headingDetector = Own(new CHeadingDetector());
  // A pointer into the context, not a copy, so the detector sees entries added later and must not
  // be used after the context is gone.
  context.m_headingDetector->engineFonts = &context.m_listenerFloatMap;
  context.m_tocDetector = Own(new CHandCraftedTOCDetector(context.m_constructManager.get()));
  context.m_borderedParaManager = Own(new CBorderedParaManager(context.m_constructManager.get()));
  static CachedFeatureFlag tableDetection{flags::EnableHCTableDetection};
  context.m_tabSpaceHandler =
      Own(new CTabSpaceTableHandler(context.m_constructManager.get(), tableDetection.Enabled()));
  context.m_flowchartDetector = Own(new CHandcraftedFlowchartDetector(context.m_constructManager.get()));
  context.m_objectAssociator = Own(new CHandcraftedObjectAssociator(context.m_constructManager.get()));
  context.m_rasterizer = Own(new CPDSElementRasterizer(context.m_constructManager.get()));
}

// Has to follow CreateDetectors: a detector that does not exist yet is skipped and would be left
// without its document. The view is read at this moment, so it must already be the current one.
void PrepareDetectors(TaggingContext& context) {
  if (CBorderedParaManager* bordered = context.m_borderedParaManager.get()) {
    bordered->pdfDocument = context.m_pdfDocument;
    bordered->dynamicView = CurrentDynamicView();
  }
  if (CDynamicViewStyler* styler = ActiveStyler(context); styler != nullptr && context.m_headingDetector) {
    CHeadingDetector* headings = context.m_headingDetector.get();
    styler->headingDetector = headings;
    // The lambda holds a bare pointer, so the styler must not call it once the heading detector is
    // destroyed.
    styler->markSeparatorParagraph = [headings](pdf::Element element, const char* text) {
      headings->MarkSeparatorParagraph(element, text);
    };
  }
  if (CTabSpaceTableHandler* tabSpace = context.m_tabSpaceHandler.get()) {
    tabSpace->pdfDocument = context.m_pdfDocument;
    tabSpace->multiColumn.pdfDocument = context.m_pdfDocument;
  }
  if (CPDSElementRasterizer* rasterizer = context.m_rasterizer.get()) {
    rasterizer->pdfDocument = context.m_pdfDocument;
    rasterizer->dynamicView = CurrentDynamicView();
    // The rasterizer, the flowchart detector and the associator all point to this one map and see
    // the same element lists.
    rasterizer->elementLists = &context.m_textBoxMap;
  }
  if (CHandcraftedFlowchartDetector* flowcharts = context.m_flowchartDetector.get()) {
    flowcharts->pdfDocument = context.m_pdfDocument;
    flowcharts->dynamicView = CurrentDynamicView();
    flowcharts->elementLists = &context.m_textBoxMap;
  }
  if (CHandcraftedObjectAssociator* associator = context.m_objectAssociator.get()) {
    associator->pdfDocument = context.m_pdfDocument;
    associator->dynamicView = CurrentDynamicView();
    associator->elementLists = &context.m_textBoxMap;
  }
  if (CHandCraftedTOCDetector* toc = context.m_tocDetector.get()) {
    toc->pdfDocument = context.m_pdfDocument;
    toc->SetPageCount(static_cast<int32_t>(context.m_pageCount));
  }
}

void ProposeChart(TaggingContext& context, pdf::Element chart, pdf::Element parent, int32_t number) {
  CPDSElementRasterizer* rasterizer = context.m_rasterizer.get();
  const CDynamicViewStyler* styler = ActiveStyler(context);
  // The page is checked before the cast, which would turn -1 into 4294967295.
  if (rasterizer == nullptr || styler == nullptr || styler->currentPageNumber < 0) return;
  rasterizer->AddCandidate(static_cast<uint32_t>(styler->currentPageNumber), chart, parent, number,
                           GetFigureAtom(), pdf::kInvalidAtom);
}

// The caller names the page, so unlike a chart this needs no active styler.
void ProposeWatermark(TaggingContext& context, pdf::Element watermark, pdf::Element parent, int32_t number,
                      uint32_t page) {
  if (CPDSElementRasterizer* rasterizer = context.m_rasterizer.get())
    rasterizer->AddCandidate(page, watermark, parent, number, GetWatermarkAtom(), pdf::kInvalidAtom);
}

BorderedGroupSink* BorderedParagraphSink(TaggingContext& context) {
  return context.m_borderedParaManager.get();
}

HeadingFontSizeSink HeadingStyleSizeSink(TaggingContext& context) {
  // The sink captures the context by reference and must not outlive it. The detector is looked up
  // at each call, so sizes that arrive without one are dropped.
  return [&context](std::string key, double size) {
    if (context.m_headingDetector) context.m_headingDetector->AddStyleFontSize(key, size);
  };
}

void OfferToHeadingDetector(TaggingContext& context, pdf::Element kid, int32_t index, int32_t kidCount) {
  CHeadingDetector* detector = context.m_headingDetector.get();
  if (detector == nullptr) return;
  const pdf::Atom type = TypeOf(kid);
  const pdf::DynamicView view = CurrentDynamicView();
  if (IsOfferedType(type)) {
    // A table accepts any alignment and skips the question to Word about the reading order.
    const uint32_t accepted = type == GetTableAtom() ? heading_align::Other : AcceptedAlignment(context);
    detector->DetectHandcraftedHeadings(kid, index, kidCount, view, accepted);
  }
  // Stands outside the type test, so a kid that was not offered as a heading can still have its
  // font size recorded.
  if (MatchesHeadingPattern(kid)) detector->RecordTypeFontSize(kid, view);
}

void RecordElementForDetectors(TaggingContext& context, pdf::Element element, int32_t number) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  if (styler == nullptr) return;
  const pdf::Atom type = TypeOf(element);
  // Charts get no record here.
  if (type == GetChartAtom()) return;
  // Set before the analysis, so the contents element itself is already analysed as part of a
  // document with a built table of contents.
  if (type == GetTOCAtom()) context.m_tocSeen = 1;
  const word::Paragraph paragraph(context.m_currentParagraph.Object());
  styler->AnalyzeParagraphLine(element, paragraph, IsParagraphLikeType(type), IsHeadingAtom(type), number,
                               WithinTocPages(context, *styler), context.m_tocSeen != 0);
}

namespace {

/// The nested types that get records: list items, list bodies and contents entries.
bool IsRecordedNestedType(pdf::Atom type) {
  return type == GetLIAtom() || type == GetLBodyAtom() || type == GetTOCIAtom();
}

/// The records of the parent's own kids: the collectors that restructure a run of kids by their
/// numbers must not see those of nested elements, numbered among other parents.
std::vector<ElementRecord> KidRecords(const std::vector<ElementRecord>& records) {
  // When the host fails on an element, the fallback false keeps its record: only elements known to
  // be nested are dropped. The frame is opened for one record at a time, so a failure does not
  // affect the others.
  std::vector<ElementRecord> kids;
  kids.reserve(records.size());
  for (const ElementRecord& record : records)
    if (!SwallowOr(ErrorKinds::Host, "KidRecords", false, [&] {
          HostFrame frame;
          return IsRecordedNestedType(TypeOf(record.element));
        }))
      kids.push_back(record);
  return kids;
}

}  // namespace

void RecordNestedElementForDetectors(TaggingContext& context, pdf::Element element, int32_t number) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  if (styler == nullptr) return;
  HostFrame frame;
  const pdf::Atom type = TypeOf(element);
  if (!IsRecordedNestedType(type)) return;
  const bool listItem = type == GetLIAtom();
  const bool tocBuilt = context.m_tocSeen != 0;
  const bool withinToc = WithinTocPages(context, *styler);
  // List items matter only as possible lines of typed contents, so they are left out once a
  // contents element was seen or the page lies beyond the contents pages. List bodies and contents
  // entries are recorded regardless.
  if (listItem && (tocBuilt || !withinToc)) return;
  const word::Paragraph paragraph(context.m_currentParagraph.Object());
  // A list item is never passed as paragraph-like, and no nested element is passed as a heading.
  styler->AnalyzeParagraphLine(element, paragraph, !listItem && IsParagraphLikeType(type), false, number,
                               withinToc, tocBuilt);
}

// Splits the page's records in two: the full list goes to the contents detector, and the list
// without nested elements to the collectors that work with ranges of kids. The order matters,
// since the tab-space detection reads the styler's lists, which are emptied right after it.
void HandPageToCollectors(TaggingContext& context, pdf::Element parent) {
  CDynamicViewStyler* styler = ActiveStyler(context);
  if (styler == nullptr || styler->pageElementRecords.empty()) return;
  const std::vector<ElementRecord> all = std::move(styler->pageElementRecords);
  styler->pageElementRecords = KidRecords(all);
  // The styler still stands on the page whose lines it collected.
  CTabSpaceTableHandler* tabSpace = context.m_tabSpaceHandler.get();
  if (tabSpace != nullptr && styler->currentPageNumber >= 0 && styler->EnableHCTableDetection != 0 &&
      styler->complexLayout == 0)
    Swallow(ErrorKinds::Any, "DetectTabSpaceTables", [&] {
      RunTabSpaceTableDetection(*tabSpace, kTabSpaceGivenPage, *styler, styler->currentPageNumber);
    });
  // Taken after the tab-space detection, which works on the styler itself. Moving the records and
  // clearing the lines comes before the page check, so records gathered without a valid page are
  // dropped and do not leak into the next page.
  std::vector<ElementRecord> records = std::move(styler->pageElementRecords);
  ClearLineRecords(*styler);
  if (styler->currentPageNumber < 0) return;
  const auto page = static_cast<uint32_t>(styler->currentPageNumber);
  CHandcraftedFlowchartDetector* flowcharts = context.m_flowchartDetector.get();
  if (flowcharts != nullptr && styler->EnableHCFlowchartDetection != 0)
    CollectFlowchartCandidates(*flowcharts, records, page);
  CHandcraftedObjectAssociator* associator = context.m_objectAssociator.get();
  if (associator != nullptr && styler->EnableHCAssociatedObjectDetection != 0)
    CollectAssociatedObjectCandidates(*associator, records, page);
  if (CPDSElementRasterizer* rasterizer = context.m_rasterizer.get())
    CollectRasterizeCandidates(records, page, parent, *rasterizer, context.m_textBoxExclusions);
  CHandCraftedTOCDetector* toc = context.m_tocDetector.get();
  // Uses the full list, because typed contents may consist of list items, which KidRecords filters
  // out.
  if (toc != nullptr && context.m_tocSeen == 0) CollectTOCCandidates(*toc, all, styler->currentPageNumber);
}

// Kids are offered to the detector by index, so it has to hear of a removal that shifts the
// indexes behind it.
void NotifyHeadingKidRemoved(TaggingContext& context, int32_t index) {
  if (context.m_headingDetector) context.m_headingDetector->OnElementRemoved(index);
}

// The order of the steps counts. Heading levels are assigned before the contents detection
// collects the section headings, and the bordered groups must be in the candidate list before the
// manager runs, since that one pass handles only what is listed by then.
void RunConstructDetection(TaggingContext& context) {
  if (context.m_headingDetector) context.m_headingDetector->AssignHeadingLevels(context.m_pdfDocument);
  DetectTypedContents(context);
  if (context.m_borderedParaManager) context.m_borderedParaManager->PushCandidates();
  if (context.m_constructManager) ProcessConstructCandidates(*context.m_constructManager);
  CDynamicViewStyler* styler = ActiveStyler(context);
  // Done after the construct run.
  if (styler != nullptr && context.m_tocDetector)
    styler->ForgetElement(context.m_tocDetector->elementBeforeToc);
}

}  // namespace vlmx
