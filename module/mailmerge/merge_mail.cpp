/*
 * Sends the finished PDFs, one mail per address, through the add-in's Word object. MailRecordPdfs
 * first checks that files and addresses pair up, then starts the mail step and walks the
 * addresses; SendOne makes a temporary copy and sends it, and IsSentAnswer judges the reply. A
 * failed mail asks the user whether to go on. The mail step is not ended here: mailStarted tells
 * CleanUpMerge to do that.
 */
#include "module/mailmerge/merge_mail.h"

#include <cmath>

#include "module/mailmerge/merge_document_ops.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/file_paths.h"
#include "platform/addin/message_box.h"
#include "platform/win/files.h"
#include "platform/win/temp_folder.h"
#include "platform/win/text.h"

namespace vlmx {

namespace ids = addin::strings;
namespace mm = addin::mail_merge_options;

namespace {

constexpr std::u16string_view kSent = u"success";
/// The answer when a record's PDF cannot be put where the mail takes its attachment from.
constexpr char16_t kAttachmentNotCopied[] = u"The PDF of this record could not be attached";
/// The bar's end of the mail step.
constexpr double kMailBarEnd = 95.0;
constexpr uint32_t kOkCancelError = addin::message_box::OkCancel | kMergeBoxError;

bool IsSentAnswer(std::u16string_view answer) {
  // An empty answer counts as sent, just like "success" in any mix of upper and lower case.
  if (answer.empty()) return true;
  if (answer.size() != kSent.size()) return false;
  for (size_t i = 0; i < answer.size(); ++i) {
    // Folds ASCII capitals only: 'S' is 83, and 83 + 32 = 115 is 's'.
    const char16_t c =
        answer[i] >= u'A' && answer[i] <= u'Z' ? static_cast<char16_t>(answer[i] + 32) : answer[i];
    if (c != kSent[i]) return false;
  }
  return true;
}

/// Sends record m's mail from a copy under the shared attachment name; a copy that fails sends
/// nothing, so that no earlier record's file goes out in its place.
std::u16string SendOne(const MergeAddin& addin, const MergeMailJob& job, size_t m) {
  // The parts are joined without a separator, so the folder text has to end in a backslash.
  const std::u16string attachment = win::GetTempPathW() + job.baseName + u".pdf";
  // The false lets the copy replace a file of that name left from before.
  if (!win::CopyFileW((*job.files)[m], attachment, false)) return kAttachmentNotCopied;
  int32_t reserved = 0;
  const std::u16string answer =
      CallMethod<std::u16string>(addin.word.Get(), addin::word_object::SendMergeMail, attachment,
                                 job.lists->addresses[m], job.mailText1, job.mailText2, com::Ref(reserved));
  // The original in job.files stays; only the copy under the shared name goes, which frees the
  // name for the next record.
  win::DeleteFileW(attachment);
  return answer;
}

/// Shows a failed mail; true when the user chose to go on.
bool GoOnAfterFailedMail(const MergeAddin& addin, const std::u16string& answer, int32_t record) {
  const std::u16string text = answer + u" at record# " + win::Utf8ToUtf16(std::to_string(record)) + u"\n" +
                              addin.Text(ids::MailErrorHint);
  return ShowAddinMessageBox(0, text, addin.Text(ids::MergeCaption), kOkCancelError) !=
         addin::message_box::IdCancel;
}

void DeleteFrom(const MergeMailJob& job, size_t m) {
  // Starts at m because the loop in MailRecordPdfs has already deleted the earlier files.
  for (size_t i = m; i < job.lists->addresses.size() && i < job.files->size(); ++i)
    DeleteFileIfExists((*job.files)[i]);
}

void ShowMailProgress(const MergeAddin& addin, uint32_t percent, double start, double share) {
  merge_status::Text(PercentText(addin.Text(ids::MailPercentBefore), static_cast<int32_t>(percent),
                                 addin.Text(ids::PercentAfter)));
  merge_status::SecondLine(addin.Text(ids::MailPercentBefore));
  // The target is start plus the done part of the share, and the move is what is still missing.
  // With start 40, share 55 and 50 percent the target is 67.5, so a bar at 60 moves by 7.5. A bar
  // already past the target stays where it is.
  const double move = share * percent / 100 + start - merge_status::BarPosition();
  if (move > 0) merge_status::MoveBar(move);
}

}  // namespace

int32_t MailRecordPdfs(const word::Application& application, const MergeAddin& addin, const MergeMailJob& job,
                       bool& mailStarted) {
  merge_status::Text(addin.Text(ids::MailStatus));
  ActivateDocumentByFullName(application, job.mainDocument);
  // Entry m indexes both lists below, so unequal sizes would send a PDF to the wrong address or
  // read past an end.
  if (job.files->size() != job.lists->addresses.size()) {
    ShowMergeFailedBox(addin);
    LogMergeFailure(u"mismatch in mailMergePDFFiles and email size " + addin.Text(ids::MergeFailed));
    return -1;
  }
  // Written to the caller's flag at once, so that every later return, early or not, still lets the
  // clean-up end the mail step.
  mailStarted = CallMethod<bool>(addin.word.Get(), addin::word_object::StartMergeMail);
  if (!mailStarted) {
    ShowAddinMessageBox(0, addin.Text(ids::MailUnavailable), addin.Text(ids::MergeCaption), kMergeBoxError);
    return -1;
  }
  const double start = merge_status::BarPosition();
  const double share = kMailBarEnd - start;
  // At least 1, because it is the divisor of the percentage. For records 3 to 12 it is 10, and m =
  // 4 shows 40 percent.
  const auto total = static_cast<uint32_t>(std::max(job.lastRecord - job.firstRecord + 1, 1));
  const bool mailOnly = addin.DeliveryMode() == mm::MailOnly;
  bool sent = false;
  for (size_t m = 0; m < job.lists->addresses.size(); ++m) {
    ShowMailProgress(addin, static_cast<uint32_t>(100 * m) / total, start, share);
    // The PDFs not yet mailed are left to DeleteRecordPdfs, which removes all of them after a
    // cancel.
    if (merge_status::Cancelled()) return -1;
    const std::u16string answer = SendOne(addin, job, m);
    if (IsSentAnswer(answer)) {
      sent = true;
    } else if (!GoOnAfterFailedMail(addin, answer, job.lists->records[m])) {
      if (mailOnly) DeleteFrom(job, m);
      return -1;
    }
    // Also reached when the mail failed and the user chose to go on.
    if (mailOnly) DeleteFileIfExists((*job.files)[m]);
  }
  merge_status::Text(PercentText(addin.Text(ids::MailPercentBefore), 100, addin.Text(ids::PercentAfter)));
  merge_status::MoveBar(std::abs(100.0 - merge_status::BarPosition()));
  // Shown when at least one mail went out; if the user passed over every failure there is no such
  // box, yet the result is still 0.
  if (sent) ShowAddinMessageBox(0, addin.Text(ids::MailsSent), addin.Text(ids::MergeCaption), 0);
  return 0;
}

}  // namespace vlmx
