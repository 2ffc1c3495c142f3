#include "module/mailmerge/merge_batch.h"
#include "module/include/decimal_text.h"

#include "module/include/errors/swallow.h"
#include "module/include/exports.h"
#include "module/include/request_globals.h"
#include "module/mailmerge/merge_conversion_options.h"
#include "module/mailmerge/merge_document_ops.h"
#include "module/mailmerge/merge_globals.h"
#include "module/mailmerge/merge_split.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/read_settings.h"
#include "platform/addin/progress.h"
#include "platform/win/temp_folder.h"
#include "platform/win/text.h"
#include "platform/word/all.h"
#include "platform/word/mail_merge.h"

namespace vlmx {

namespace ids = addin::strings;
namespace mm = addin::mail_merge_options;

namespace {

constexpr int32_t kFailed = -1;
/// Word's default save format, and the format of a Word XML document.
constexpr int32_t kDefaultFormat = 16;
constexpr int32_t kXmlFormat = 12;
constexpr int32_t kFirstWordWithXml = 12;
constexpr char16_t kDocxExtension[] = u"docx";

word::MailMergeDataSource ActiveSource(const MergeRun& run) {
  return word::MailMergeOf(run.application.ActiveDocument()).DataSource();
}

/// The open document of that full name, when there is one.
std::optional<word::Document> OpenDocumentNamed(const word::Application& application,
                                                const std::u16string& fullName) {
  const word::Documents documents = application.Documents();
  const int32_t count = documents.Count();
  for (int32_t i = 1; i <= count; ++i) {
    word::Document document = documents.Item(i);
    if (document.FullName() == fullName) return document;
  }
  return std::nullopt;
}

/// Whether Word can make the batch's first record active.
bool SelectBatchRecords(const MergeRun& run, const MergeBatch& batch) {
  ShowBatchStatus(run);
  const word::MailMergeDataSource source = ActiveSource(run);
  source.SetFirstRecord(batch.first);
  source.SetActiveRecord(batch.first);
  const int32_t a = source.ActiveRecord();
  source.SetLastRecord(batch.last);
  source.SetActiveRecord(batch.first);
  const int32_t b = source.ActiveRecord();
  return a <= batch.last && b <= batch.last;
}

/// Runs Word's merge; false when it made no document. A second new document (Word's own
/// extra) is closed so that the merged one is active.
bool ExecuteMerge(MergeRun& run) {
  const int32_t before = run.application.Documents().Count();
  word::MailMergeOf(run.application.ActiveDocument()).Execute();
  ShowBatchStatus(run);
  const int32_t after = run.application.Documents().Count();
  if (after == before + 2) {
    const word::Document extra = run.application.ActiveDocument();
    extra.SetSaved(true);
    extra.Close(word::WdSaveOptions::DoNotSave);
  }
  if (after == before) return false;
  run.openMerged = run.application.ActiveDocument();
  return true;
}

bool EndsWithDocx(const std::u16string& name) {
  const size_t dot = name.rfind(u'.');
  return dot != std::u16string::npos && name.substr(dot + 1) == kDocxExtension;
}

void MarkWriteReservation(const MergeRun& run, const word::Document& merged) {
  const com::Dispatch document(merged.Object());
  g_bDocumentReadOnly = ParseMajorVersion(run.application.Version()) >= kFirstWordWithXml &&
                        document.Get<int32_t>(u"SaveFormat") == kXmlFormat &&
                        (document.Get<bool>(u"WriteReserved") || document.Get<bool>(u"ReadOnly"));
  if (g_bDocumentReadOnly)
    Swallow(ErrorKinds::Com, "VellumixMailMergeToPDF write password",
            [&] { document.Put(u"WritePassword", u""); });
}

void SaveMergedDocument(MergeRun& run, MergeBatch& batch) {
  const std::u16string temp = win::GetTempPathW();
  batch.wordFile = EndsWithDocx(run.mainDocument) ? MakeTimestampedFileName(temp, kDocxExtension)
                                                  : GetTempFileNameIn(temp);
  MarkWriteReservation(run, *run.openMerged);
  com::Dispatch(run.openMerged->Object())
      .Call(u"SaveAs", batch.wordFile, kDefaultFormat, com::kOmitted, com::kOmitted, false);
  run.mergedFullName = run.openMerged->FullName();
  batch.pdf = IsOnePdfMode(run) ? std::u16string() : batch.wordFile + u".pdf";
  if (!batch.pdf.empty()) SetMergeOutputPath(*run.options, batch.pdf);
}

int32_t ConvertBatch(MergeRun& run, const MergeBatch& batch) {
  run.application.SetScreenUpdating(false);
  if (!run.currentRecordOnly)
    CallMethod<com::Variant>(g_spMailMergeStatusDlg.Get(), addin::progress::BatchFiles, batch.pdf,
                             batch.wordFile);
  const int32_t result = VellumixConvertUsingSettings(run.applicationObject, run.options.Get());
  ShowBatchStatus(run);
  run.application.SetScreenUpdating(true);
  return result;
}

void DeleteBatchFiles(const MergeBatch& batch) {
  DeleteFileIfExists(batch.wordFile);
  if (!batch.pdf.empty()) DeleteFileIfExists(batch.pdf);
}

}  // namespace

bool IsOnePdfMode(const MergeRun& run) { return run.addin.DeliveryMode() == mm::OnePdf; }

void ShowBatchStatus(const MergeRun& run) { merge_status::Text(run.addin.Text(ids::BatchStatus)); }

void CloseMergedDocument(MergeRun& run) {
  if (!run.openMerged) return;
  Swallow(ErrorKinds::Com, "VellumixMailMergeToPDF close", [&] {
    const std::optional<word::Document> open =
        run.mergedFullName.empty() ? run.openMerged : OpenDocumentNamed(run.application, run.mergedFullName);
    if (open) open->Close(word::WdSaveOptions::DoNotSave);
  });
  run.openMerged.reset();
  run.mergedFullName.clear();
}

int32_t RunBatch(MergeRun& run, MergeBatch& batch) {
  g_vRecordPageLengths.clear();
  ShowBatchStatus(run);
  merge_status::SecondLine(run.addin.Text(ids::BatchRecords) + DecimalText(batch.first) + u" - " +
                           DecimalText(batch.last));
  merge_status::MoveBar(batch.barStep);
  if (ActivateDocumentByFullName(run.application, run.mainDocument) != 0)
    return ShowMergeFailedBox(run.addin), kFailed;
  if (!SelectBatchRecords(run, batch)) return kBatchSkipped;
  bool merged = false;
  if (!Swallow(ErrorKinds::Com, "VellumixMailMergeToPDF merge", [&] { merged = ExecuteMerge(run); })) {
    CallMethod<com::Variant>(g_spMailMergeStatusDlg.Get(), addin::progress::MergeInterrupted);
    ShowMergeFailedBox(run.addin);
    LogMergeFailure(u"in catch" + run.addin.Text(ids::MergeFailed));
    return kFailed;
  }
  if (!merged) return kBatchSkipped;
  ShowBatchStatus(run);
  if (merge_status::Cancelled()) return kFailed;
  const std::u16string chosenName = CallMethod<std::u16string>(run.addin.options.Get(), mm::BaseName);
  run.baseName = chosenName.empty() ? run.openMerged->Name() : chosenName;
  SaveMergedDocument(run, batch);
  const int32_t converted = ConvertBatch(run, batch);
  if (converted != 0) {
    CloseMergedDocument(run);
    DeleteBatchFiles(batch);
    ShowMergeFailedBox(run.addin);
    LogMergeFailure(run.addin.Text(ids::MergeFailed));
    return converted;
  }
  merge_status::Step(addin::progress::MergeStep);
  CloseMergedDocument(run);
  ShowBatchStatus(run);
  DeleteFileIfExists(batch.wordFile);
  if (merge_status::Cancelled()) return DeleteBatchFiles(batch), kFailed;
  merge_status::Step(addin::progress::MergeStep);
  // The one-PDF mode converts the whole range once to the chosen file; there is nothing to cut.
  if (!IsOnePdfMode(run) &&
      !SplitBatchPdf(run.addin, {batch.pdf, batch.first, batch.last, run.outputPlace, run.baseName},
                     run.mailMergePDFFiles))
    return kFailed;
  merge_status::MoveBar(batch.barStep);
  return 0;
}

}  // namespace vlmx
