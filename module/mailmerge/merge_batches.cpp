#include "module/mailmerge/merge_run.h"

#include <cmath>

#include "module/include/errors/swallow.h"
#include "module/mailmerge/merge_batch.h"
#include "module/mailmerge/merge_conversion_options.h"
#include "module/mailmerge/merge_document_ops.h"
#include "module/mailmerge/merge_mail.h"
#include "module/mailmerge/merge_output_place.h"
#include "module/mailmerge/record_marker_run.h"
#include "module/workflow/addin_messages.h"
#include "platform/addin/progress.h"
#include "platform/word/all.h"
#include "platform/word/mail_merge.h"

namespace vlmx {

namespace ids = addin::strings;

namespace {

constexpr int32_t kFailed = -1;

/// Puts the record marker into the main document, stale markers taken out first.
bool MarkMainDocument(MergeRun& run) {
  const word::MailMerge merge = word::MailMergeOf(run.application.ActiveDocument());
  merge.SetDestination(word::kMergeToNewDocument);
  merge.SetSuppressBlankLines(true);
  run.mailMergePDFFiles.clear();
  ActivateDocumentByFullName(run.application, run.mainDocument);
  RemoveRecordMarkerRuns(run.application, run.mainDocument);
  ActivateDocumentByFullName(run.application, run.mainDocument);
  ShowBatchStatus(run);
  return InsertRecordMarkerRun(run.application) == 0;
}

/// The bar's move before and after each batch's split, which together bring it to its share.
double BarStep(const MergeRun& run, int32_t index, double share) {
  const double done =
      100.0 * index / ((run.lastRecord - run.firstRecord + 1) / static_cast<double>(kRecordsPerBatch));
  return std::abs((share * done / 100 + 20 - merge_status::BarPosition()) * 0.5);
}

int32_t RunBatches(MergeRun& run, double share) {
  const int32_t batches = IsOnePdfMode(run) ? 1 : (run.lastRecord - run.firstRecord) / kRecordsPerBatch + 1;
  bool anyConverted = false;
  for (int32_t k = 0; k < batches; ++k) {
    MergeBatch batch;
    batch.first = IsOnePdfMode(run) ? run.firstRecord : run.firstRecord + kRecordsPerBatch * k;
    batch.last =
        IsOnePdfMode(run) ? run.lastRecord : std::min(batch.first + kRecordsPerBatch - 1, run.lastRecord);
    batch.barStep = BarStep(run, k, share);
    const int32_t outcome = RunBatch(run, batch);
    if (outcome == kBatchSkipped) continue;
    if (outcome != 0) return outcome;
    anyConverted = true;
  }
  // When every batch was skipped nothing was made, which is no success.
  return anyConverted ? 0 : kFailed;
}

int32_t ScanAndChoose(MergeRun& run) {
  if (ScanMergeRecords(run.lists, run.emailField, run.firstRecord, run.lastRecord, run.application,
                       run.addin) == 0) {
    if (!merge_status::Cancelled())
      ShowAddinMessageBox(0, run.addin.Text(ids::RecordScanFailed), run.addin.Text(ids::MergeCaption),
                          kMergeBoxError);
    return kFailed;
  }
  const std::optional<std::u16string> place =
      ChooseMergeOutputPlace(run.application, run.addin, *run.options);
  if (!place) return kFailed;
  run.outputPlace = *place;
  return 0;
}

}  // namespace

int32_t RunMergeBatches(MergeRun& run) {
  if (ScanAndChoose(run) != 0) return kFailed;
  SetMailMergeConversionOptions(*run.options);
  merge_status::Step(addin::progress::MergeStep);
  ShowBatchStatus(run);
  if (merge_status::Cancelled()) return kFailed;
  if (!MarkMainDocument(run)) return ShowMergeFailedBox(run.addin), kFailed;
  const double total = run.addin.Mails() ? 60.0 : 100.0;
  const double share = total - merge_status::BarPosition();
  const int32_t converted = RunBatches(run, share);
  if (converted != 0 || !run.addin.Mails()) return converted;
  const MergeMailJob job{&run.lists,    &run.mailMergePDFFiles, run.baseName,   run.mailText1,
                         run.mailText2, run.firstRecord,        run.lastRecord, run.mainDocument};
  return MailRecordPdfs(run.application, run.addin, job, run.mailStarted);
}

}  // namespace vlmx
