#include "module/mailmerge/record_marker_pass.h"

#include <string_view>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/last_error.h"
#include "module/mailmerge/merge_globals.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/struct_atoms.h"
#include "module/workflow/progress_report.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/records.h"
#include "platform/win/code_pages.h"

namespace vlmx {

namespace {

constexpr pdf::ContentClientId kRecordMarkerClient = 0x4D524B52;  // "MRKR"
constexpr std::string_view kMarkerFontName = "DOVovadA";
/// Exceptions other than host errors that the pass lets pass before it gives up.
constexpr int32_t kTolerableErrors = 5;
constexpr int32_t kProgressStep = 1;

/// The bytes and counts of one run, as the recognition compares them.
struct RunBytes {
  std::vector<char16_t> units;  ///< L units, zero-filled, the L bytes copied in from the start.
  int32_t byteLength = 0;
  int32_t characters = 0;
  bool markerFont = false;
};

RunBytes ReadRun(pdf::ContentObject text, int32_t run) {
  RunBytes facts;
  facts.byteLength = CallHost(pdf::PageEditRead::RunByteCount, text, pdf::kByRun, run);
  facts.units.assign(static_cast<size_t>(std::max(facts.byteLength, 0)) + 1, u'\0');
  if (facts.byteLength > 0)
    CallHost(pdf::PageEditRead::RunBytes, text, pdf::kByRun, run,
             reinterpret_cast<char*>(facts.units.data()));
  facts.characters = CallHost(pdf::PageEditRead::RunCharCount, text, run);
  pdf::FontAttributes attributes;
  CallHost(pdf::PageEditRead::FontAttributesOf, CallHost(pdf::PageEditRead::RunFont, text, pdf::kByRun, run),
           &attributes);
  const char* name = AtomText(attributes.name);
  facts.markerFont =
      name != nullptr && std::string_view(name).find(kMarkerFontName) != std::string_view::npos;
  return facts;
}

/// The run's bytes as a zero-terminated text in the ANSI code page.
std::u16string AnsiText(const RunBytes& run) {
  const char* bytes = reinterpret_cast<const char*>(run.units.data());
  return win::MultiByteToWide(win::GetACP(), std::string_view(bytes));
}

/// The run's buffer read as UTF-16 text of L units, up to its first zero.
std::u16string WideText(const RunBytes& run) {
  std::u16string text(run.units.data(), static_cast<size_t>(run.byteLength));
  return text.substr(0, text.find(u'\0'));
}

void RecordMarkerAt(int32_t pageIndex) {
  RecordMarkerState& state = RecordMarkerRecognition();
  if (g_vRecordPageLengths.empty()) {
    g_vRecordPageLengths.push_back(-1);
  } else {
    if (g_vRecordPageLengths.front() == -1) g_vRecordPageLengths.clear();
    if (pageIndex - state.lastMarkerPage != 0)
      g_vRecordPageLengths.push_back(pageIndex - state.lastMarkerPage);
  }
  state.lastMarkerPage = pageIndex;
}

bool StartsRecord(const std::u16string& text) {
  return !text.empty() && (text[0] == u'R' || text[0] == u'r');
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

/// A marker-font run met with no marker text: it becomes the marker text (without leading
/// digits) and is removed, unless it is a single space.
bool TakeMarkerRun(const RunBytes& run) {
  const std::u16string text = WideText(run);
  if (text == u" ") return false;
  size_t digits = 0;
  while (digits < text.size() && IsDigit(text[digits])) ++digits;
  RecordMarkerState& state = RecordMarkerRecognition();
  if (digits == 0) state.markerText = text;
  if (digits > 0 && digits < text.size()) state.markerText = text.substr(digits);
  return true;
}

/// The runs of one text object; true when a record marker ended them. A record marker is
/// removed once it is counted: left in the page, its letter would be part of the letter's text.
bool ScanTextRuns(CConversionContext& context, pdf::ContentObject text, int32_t pageIndex) {
  for (int32_t run = 0; run < CallHost(pdf::PageEditRead::RunCount, text);) {
    bool stop = false;
    const bool handled = HandleRecordMarkerRun(context, text, run, stop, pageIndex);
    if (handled) CallHost(pdf::PageEditWrite::RemoveRuns, text, pdf::kByRun, run, 1);
    if (handled && stop) return true;
    if (!handled) ++run;
  }
  return false;
}

/// The text objects of a container; a marker ends only its own text object. True when the
/// last text object examined ended on a marker.
bool ScanContainer(CConversionContext& context, pdf::ContentObject container, int32_t pageIndex,
                   bool& unreadable) {
  const pdf::Content inner = CallHost(pdf::PageEditRead::ContainerContent, container);
  bool lastStop = false;
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, inner);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, inner, i);
    if (object.IsNone()) {
      unreadable = true;
      return lastStop;
    }
    if (CallHost(pdf::PageEditRead::Kind, object) == pdf::ContentKind::Text)
      lastStop = ScanTextRuns(context, object, pageIndex);
  }
  return lastStop;
}

void ScanObjects(CConversionContext& context, pdf::Content content, int32_t pageIndex) {
  const int32_t count = CallHost(pdf::PageEditRead::ObjectCount, content);
  for (int32_t j = 0; j < count; ++j) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, j);
    if (object.IsNone()) return;
    const pdf::ContentKind kind = CallHost(pdf::PageEditRead::Kind, object);
    if (kind == pdf::ContentKind::Text && ScanTextRuns(context, object, pageIndex)) return;
    if (kind != pdf::ContentKind::Container) continue;
    bool unreadable = false;
    if (ScanContainer(context, object, pageIndex, unreadable) || unreadable) return;
  }
}

/// One page: its content is scanned and written back; a host error while acquiring skips it.
void ScanPage(CConversionContext& context, int32_t pageIndex) {
  pdf::Page page;
  pdf::Content content;
  const bool acquired = TryHostStep("ScanRecordMarkerRuns acquire", [&] {
    page = CallHost(pdf::DocModel::AcquirePage, context.pdfDocument, pageIndex);
    content = CallHost(pdf::PageEditContent::Acquire, page, kRecordMarkerClient, 0);
  });
  if (!acquired) {
    if (!page.IsNone())
      TryHostStep("ScanRecordMarkerRuns release", [&] { CallHost(pdf::DocModel::ReleasePage, page); });
    return;
  }
  TryHostStep("ScanRecordMarkerRuns", [&] { ScanObjects(context, content, pageIndex); });
  TryHostStep("ScanRecordMarkerRuns write back", [&] {
    CallHost(pdf::PageEditContent::WriteBack, page, kRecordMarkerClient, 0);
    CallHost(pdf::PageEditContent::Release, page, kRecordMarkerClient, 0);
    CallHost(pdf::DocModel::ReleasePage, page);
  });
}

int32_t PrintedPageCount(const CConversionContext& context) {
  if (context.docPrep) return context.docPrep->pageCount;
  return CallHost(pdf::DocModel::PageCount, context.pdfDocument);
}

bool CancelledAfterPage(CConversionContext& context) {
  return ReportProgressToAddin(kProgressStep, 0.0f, u"", context.progressSink.Get(),
                               context.settings.progressFlag != 0, context.resetProgress);
}

}  // namespace

RecordMarkerState& RecordMarkerRecognition() {
  static RecordMarkerState state;
  return state;
}

bool HandleRecordMarkerRun(CConversionContext& context, pdf::ContentObject text, int32_t run, bool& stop,
                           int32_t pageIndex) {
  (void)context;
  const RunBytes facts = ReadRun(text, run);
  RecordMarkerState& state = RecordMarkerRecognition();
  if (facts.markerFont && facts.characters == facts.byteLength) state.markerText += AnsiText(facts);
  if (StartsRecord(state.markerText)) {
    stop = true;
    RecordMarkerAt(pageIndex);
    state.markerText.clear();
    return true;
  }
  if (facts.markerFont && state.markerText.empty()) return TakeMarkerRun(facts);
  state.markerText.clear();
  return false;
}

void ScanRecordMarkerRuns(CConversionContext& context) {
  int32_t errors = 0;
  const int32_t pageCount = PrintedPageCount(context);
  for (int32_t pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
    const bool scanned = Swallow(ErrorKinds::Com | ErrorKinds::Other, "ScanRecordMarkerRuns page",
                                 [&] { ScanPage(context, pageIndex); });
    if (!scanned && ++errors >= kTolerableErrors) return;
    if (CancelledAfterPage(context)) {
      g_nLastError = last_error::Cancelled;
      return;
    }
  }
}

}  // namespace vlmx
