/*
 * Copies page ranges out of a batch PDF into new documents, one saved file per record.
 * SplitBatchPdf opens the batch and reads its page count, WriteRecords walks the ranges and
 * SaveRecord builds each file. The ranges come from the global g_vRecordPageLengths, which the
 * marker pass must have filled for this batch beforehand. Cancelling is checked before each
 * record, so files written earlier stay on disk and in the caller's list.
 */
#include "module/mailmerge/merge_split.h"

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/mailmerge/merge_globals.h"
#include "module/structmodel/host_text.h"
#include "module/workflow/file_paths.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/records.h"
#include "platform/win/text.h"

namespace vlmx {

namespace {

/// Insert flags of a contiguous run of pages.
constexpr int32_t kInsertRunFlags = 3;
/// The open operation repairs a damaged file.
constexpr bool kRepairOnOpen = true;

/// A host document opened or created by the split, closed when it goes.
class SplitDocument {
 public:
  explicit SplitDocument(pdf::Document document = {}) : document_(document) {}
  ~SplitDocument() { Close(); }
  // Not copyable, since two owners of one handle would each close it.
  SplitDocument(const SplitDocument&) = delete;
  SplitDocument& operator=(const SplitDocument&) = delete;

  pdf::Document Get() const { return document_; }
  void Close() {
    if (document_.IsNone()) return;
    TryHostStep("SplitBatchPdf close", [&] { CallHost(pdf::DocModel::Close, document_); });
    // Clearing the handle makes a second Close, such as the destructor's after an explicit call,
    // do nothing.
    document_ = {};
  }

 private:
  pdf::Document document_;
};

// A host error while opening leaves the handle none, which the caller tests.
pdf::Document OpenBatch(const std::u16string& path) {
  pdf::Document document;
  TryHostStep("SplitBatchPdf open", [&] {
    const ScopedHostPath host(path);
    document = CallHost(pdf::DocModel::Open, host.Get(), CallHost(pdf::PendSupport::DefaultFileSystem),
                        nullptr, kRepairOnOpen);
  });
  return document;
}

/// The number of records in the batch PDF; the vector is made to fit it.
int32_t RecordCount(const BatchSplit& batch, int32_t pageCount) {
  // A lone -1 means the marker pass met just one marker. That case, like a batch of a single
  // record, gives one file with all the pages. The vector must not be empty when front() is read;
  // SplitBatchPdf checks this first.
  if (batch.firstRecord == batch.lastRecord || (pageCount != 0 && g_vRecordPageLengths.front() == -1)) {
    g_vRecordPageLengths.assign(1, pageCount);
    return 1;
  }
  // The vector holds the distances between markers, so the last record has no entry: markers on
  // pages 0, 2 and 5 give {2, 3}, hence three records.
  return static_cast<int32_t>(g_vRecordPageLengths.size()) + 1;
}

void SaveRecord(pdf::Document source, int32_t start, int32_t count, const std::u16string& path) {
  HostFrame frame;
  const SplitDocument record(CallHost(pdf::DocModel::Create));
  CallHost(pdf::DocModel::InsertPages, record.Get(), pdf::kInsertFirst, source, start, count,
           kInsertRunFlags);
  // Must live until Save returns, because params.target refers to it.
  const ScopedHostPath target(path);
  pdf::SaveParams params;
  params.flags = pdf::kSaveFull;
  params.target = target.Get();
  CallHost(pdf::DocModel::Save, record.Get(), &params);
}

bool WriteRecords(const BatchSplit& batch, pdf::Document source, int32_t pageCount,
                  std::vector<std::u16string>& files) {
  const int32_t records = RecordCount(batch, pageCount);
  int32_t start = 0;
  for (int32_t position = 1; position <= records; ++position) {
    if (merge_status::Cancelled()) return false;
    const bool last = position == records;
    // The last record takes what remains: with lengths {2, 3} and 9 pages the counts are 2, 3 and
    // 4, starting at pages 0, 2 and 5.
    const int32_t count = last ? pageCount - start : g_vRecordPageLengths[static_cast<size_t>(position - 1)];
    files.push_back(RecordPdfPath(batch, position));
    if (!TryHostStep("SplitBatchPdf record", [&] { SaveRecord(source, start, count, files.back()); }))
      return false;
    if (!last) start += count;
  }
  return true;
}

}  // namespace

std::u16string RecordPdfPath(const BatchSplit& batch, int32_t position) {
  // The three numbers are joined without separators: records 51 to 100 at position 3 give
  // "511003".
  const std::string numbers =
      std::to_string(batch.firstRecord) + std::to_string(batch.lastRecord) + std::to_string(position);
  return batch.outputPlace + u"\\" + batch.baseName + win::Utf8ToUtf16(numbers) + u".pdf";
}

bool SplitBatchPdf(const MergeAddin& addin, const BatchSplit& batch, std::vector<std::u16string>& files) {
  SplitDocument source(OpenBatch(batch.batchPdf));
  if (source.Get().IsNone()) {
    ShowMergeFailedBox(addin);
    return false;
  }
  int32_t pageCount = 0;
  if (!TryHostStep("SplitBatchPdf pages",
                   [&] { pageCount = CallHost(pdf::DocModel::PageCount, source.Get()); }))
    return ShowMergeFailedBox(addin), false;
  if (g_vRecordPageLengths.empty()) {
    ShowMergeFailedBox(addin);
    LogMergeFailure(u"incorrect pagelength " + addin.Text(addin::strings::MergeFailed));
    source.Close();
    DeleteFileIfExists(batch.batchPdf);
    return false;
  }
  if (!WriteRecords(batch, source.Get(), pageCount, files)) {
    if (!merge_status::Cancelled()) ShowMergeFailedBox(addin);
    return false;
  }
  // Closed before the deletion, so that this document no longer holds the file open.
  source.Close();
  DeleteFileIfExists(batch.batchPdf);
  return true;
}

}  // namespace vlmx
