/*
 * Ends a merge and hands Word back to the user: PDFs that must not stay are deleted, success is
 * reported, the status dialog closes, the mail step ends and the main document is restored.
 * CleanUpMerge works from what earlier steps left in the MergeRun, such as the remembered record
 * and saved state from PrepareMerge. Errors are swallowed step by step rather than around the
 * whole, so a failed Word or add-in call does not keep the next step from running.
 */
#include "module/mailmerge/merge_run.h"

#include <cmath>

#include "module/include/errors/swallow.h"
#include "module/logging/module_logger.h"
#include "module/mailmerge/merge_document_ops.h"
#include "module/mailmerge/merge_globals.h"
#include "module/mailmerge/record_marker_run.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/file_paths.h"
#include "platform/addin/progress.h"
#include "platform/addin/word_object.h"
#include "platform/word/all.h"
#include "platform/word/mail_merge.h"

namespace vlmx {

namespace ids = addin::strings;
namespace mm = addin::mail_merge_options;

namespace {

/// In the mail-only mode the mailed PDFs go; after a cancel every PDF goes.
void DeleteRecordPdfs(const MergeRun& run, int32_t mode, bool cancelled) {
  Swallow(ErrorKinds::Any, "MAILMERGE_CLEANUP_ON_EXIT", [&] {
    for (size_t i = 0; i < run.mailMergePDFFiles.size(); ++i) {
      // The mail-only test stops at the number of addresses, since file i belongs to address i; a
      // cancel has no such bound.
      if ((mode == mm::MailOnly && i < run.lists.addresses.size()) || cancelled)
        DeleteFileIfExists(run.mailMergePDFFiles[i]);
    }
  });
}

void ReportDone(const MergeRun& run) {
  // MoveBar takes a distance, not a target: with the bar at 95 this moves it by 5.
  merge_status::MoveBar(std::abs(100.0 - merge_status::BarPosition()));
  ShowAddinMessageBox(0, run.addin.Text(ids::MergeDone), run.addin.Text(ids::MergeCaption), 0);
}

void CloseStatusDialog() {
  Swallow(ErrorKinds::Any, "MAILMERGE_CLEANUP_ON_EXIT dialog", [] {
    if (g_spMailMergeStatusDlg) CallMethod(g_spMailMergeStatusDlg.Get(), addin::progress::Close);
  });
  // Outside the swallowed block, so the global is cleared even when Close throws and the next
  // merge makes a new dialog.
  g_spMailMergeStatusDlg = nullptr;
}

/// The main document as the user left it: no marker, its active record, its saved state.
void RestoreMainDocument(MergeRun& run) {
  CloseMergedDocument(run);
  Swallow(ErrorKinds::Any, "MAILMERGE_CLEANUP_ON_EXIT restore", [&] {
    run.application.SetScreenUpdating(true);
    ActivateDocumentByFullName(run.application, run.mainDocument);
    RemoveRecordMarkerRuns(run.application, run.mainDocument);
    // Activated again after the marker pass, because the two blocks below act on whichever
    // document is active.
    ActivateDocumentByFullName(run.application, run.mainDocument);
  });
  Swallow(ErrorKinds::Any, "MAILMERGE_CLEANUP_ON_EXIT record", [&] {
    word::MailMergeOf(run.application.ActiveDocument()).DataSource().SetActiveRecord(run.rememberedRecord);
  });
  // Comes last: removing the markers edits the document, which would otherwise leave it flagged as
  // changed.
  Swallow(ErrorKinds::Any, "MAILMERGE_CLEANUP_ON_EXIT saved",
          [&] { run.application.ActiveDocument().SetSaved(run.mainSavedAtStart); });
}

}  // namespace

void CleanUpMerge(MergeRun& run) {
  LogMergeLine(u"MAILMERGE_CLEANUP_ON_EXIT called");
  // A failed read gives -1, which is not the mail-only mode, so no PDF is deleted on a guess.
  const int32_t mode = SwallowOr(ErrorKinds::Any, "MAILMERGE_CLEANUP_ON_EXIT mode", -1,
                                 [&] { return run.addin.DeliveryMode(); });
  const bool cancelled = SwallowOr(ErrorKinds::Any, "MAILMERGE_CLEANUP_ON_EXIT cancel", false,
                                   [] { return merge_status::Cancelled(); });
  DeleteRecordPdfs(run, mode, cancelled);
  if (mode != mm::MailOnly && mode != mm::KeepAndMail && run.result == 0)
    Swallow(ErrorKinds::Any, "MAILMERGE_CLEANUP_ON_EXIT done", [&] { ReportDone(run); });
  CloseStatusDialog();
  if (run.mailStarted)
    Swallow(ErrorKinds::Any, "MAILMERGE_CLEANUP_ON_EXIT mail",
            [&] { CallMethod<bool>(run.addin.word.Get(), addin::word_object::EndMergeMail); });
  RestoreMainDocument(run);
}

}  // namespace vlmx
