#include "module/tagging/tagging_context.h"

#include "module/capture/header_footer_detection.h"
#include "module/capture/word_scan.h"
#include "module/detectors/detector_setup.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flags.h"
#include "module/marking/doc_prep_context.h"
#include "module/tagging/screen_updating_guard.h"
#include "module/workflow/engine_preprocess.h"
#include "platform/com/error.h"
#include "platform/com/safearray.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/kdxl_library.h"

namespace vlmx {

namespace {

/// The behaviour level that the host library is given while the dynamic view is built.
constexpr int32_t kDynamicViewBehaviourLevel = 300;

CConversionContext& RequireConversionContext() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  return *g_pConversionContext;
}

/// Word's application object of the request; E_POINTER when there is none.
com::Dispatch WordApplication(const CConversionContext& conversion) {
  if (!conversion.wordApp) throw com::Error(com::E_POINTER, "no Word application");
  return com::Dispatch(conversion.wordApp);
}

/// The count of a note collection of the document; E_POINTER when the collection is missing.
uint16_t NoteCount(const com::Dispatch& document, std::u16string_view collection) {
  const com::Dispatch notes(document.Get<com::Ptr<com::IDispatch>>(collection));
  if (!notes) throw com::Error(com::E_POINTER, collection);
  return static_cast<uint16_t>(notes.Get<int32_t>(u"Count"));
}

/// The 32-bit integers of a one-dimensional VT_ARRAY|VT_I4 value; empty for anything else.
std::vector<int32_t> IntegerArray(const com::VARIANT& value) {
  if (value.vt != (com::VT_ARRAY | com::VT_I4) || value.parray == nullptr) return {};
  const com::SAFEARRAY* array = value.parray;
  int32_t lower = 0, upper = -1;
  if (com::SafeArrayGetDim(array) != 1 || com::FAILED(com::SafeArrayGetLBound(array, 1, &lower)) ||
      com::FAILED(com::SafeArrayGetUBound(array, 1, &upper)))
    return {};
  std::vector<int32_t> values;
  for (int32_t index = lower; index <= upper; ++index) {
    int32_t item = 0;
    if (com::FAILED(com::SafeArrayGetElement(array, &index, &item))) return {};
    values.push_back(item);
  }
  return values;
}

}  // namespace

std::vector<PageSpan> RequestedPageSpans(const com::VARIANT& pageRanges) {
  const std::vector<int32_t> values = IntegerArray(pageRanges);
  std::vector<PageSpan> spans;
  for (size_t i = 0; i + 1 < values.size(); i += 2) spans.push_back({values[i] + 1, values[i + 1] + 1});
  if (spans.empty()) spans.push_back(PageSpan{});
  return spans;
}

TaggingContext::TaggingContext(com::Dispatch document, const com::VARIANT& pageRanges, float progressShare)
    : m_document(std::move(document)), m_pageRanges(pageRanges), m_progressShare(progressShare) {
  CConversionContext& conversion = RequireConversionContext();
  DetectPictureWatermarks(*this);
  ReadFeatureFlags(conversion);
  CreateDetectors(*this);
  DetectHeadersFooters(*this);
  ScanWithScreenUpdatingOff(conversion);
}

TaggingContext::~TaggingContext() {
  DestroyProcessors();
  DestroyScreenTips();
}

void TaggingContext::ReadFeatureFlags(const CConversionContext& conversion) {
  static CachedFeatureFlag textBoxes{flags::isTBProcessingEnabled};
  static CachedFeatureFlag mismatchFixes{flags::EnableParaMismatchFixes};
  static CachedFeatureFlag bookmarkDestinations{flags::EnableBookmarkStructDest};
  static CachedFeatureFlag watermarks{flags::isWatermarkEnabled};
  static CachedFeatureFlag headersFooters{flags::isHeaderFooterEnabled};
  static CachedFeatureFlag tocDetection{flags::m_bHCTOCFeatureEnabled};
  static CachedFeatureFlag notes{flags::isFENoteEnabled};

  isTBProcessingEnabled = textBoxes.Enabled();
  EnableParaMismatchFixes = mismatchFixes.Enabled();
  const ConversionSettings& settings = conversion.settings;
  const bool bookmarksAsked = settings.bookmarkOptionIndexed0 != 0 || settings.bookmarkOptionIndexed3 != 0;
  EnableBookmarkStructDest = bookmarksAsked && bookmarkDestinations.Enabled();
  isWatermarkEnabled = watermarks.Enabled();
  isHeaderFooterEnabled = headersFooters.Enabled();
  m_bHCTOCFeatureEnabled = tocDetection.Enabled();
  isFENoteEnabled = notes.Enabled();
}

void TaggingContext::CountNotes() {
  m_footnoteCount = NoteCount(m_document, u"Footnotes");
  m_endnoteCount = NoteCount(m_document, u"Endnotes");
}

// Screen updating is put back on every way out, also when a count or the host call throws. The
// header view is refreshed before and after the scan, so that Word's header layout is current.
void TaggingContext::ScanWithScreenUpdatingOff(CConversionContext& conversion) {
  const ScreenUpdatingOff screenOff(WordApplication(conversion));
  ToggleDocumentViewProperty(m_document.Object());
  CountNotes();
  if (IsDynamicPDFCreationActive(conversion)) {
    CallHost(pdf::KDXLibrary::SetBehaviourLevel, kDynamicViewBehaviourLevel);
    if (conversion.docPrep) m_destinationPositions = &conversion.docPrep->paragraphPositions;
  }
  ScanWordDocument(*this, HeadingStyleSizeSink(*this));
  ToggleDocumentViewProperty(m_document.Object());
}

// The processors unregister from the manager as they go, so they go before it; the order is
// the one in which the structure pass expects them to leave.
void TaggingContext::DestroyProcessors() {
  m_tabSpaceHandler.reset();
  m_flowchartDetector.reset();
  m_rasterizer.reset();
  m_styler.reset();
  m_tocDetector.reset();
  m_objectAssociator.reset();
  m_borderedParaManager.reset();
}

void TaggingContext::DestroyScreenTips() {
  for (auto& screenTip : m_screenTips) {
    pdf::HostText& text = screenTip.second;  // no structured binding: clang 14 cannot capture one
    if (text.IsNone()) continue;
    TryHostStep("TaggingContext::~TaggingContext", [&] { CallHost(pdf::BaseExtra::Destroy, text); });
    text = pdf::HostText();
  }
}

}  // namespace vlmx
