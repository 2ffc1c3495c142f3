#include "standins/addin/merge_texts.h"

#include <map>

#include "platform/addin/mail_merge.h"

namespace standins::addin {

namespace ids = ::addin::strings;

std::optional<std::u16string_view> MergeText(int32_t id) {
  static const std::map<int32_t, std::u16string_view> texts = {
      {ids::MergeFailed, u"The mail merge to PDF failed."},
      {ids::NotMergeDocument, u"The document is not a mail-merge main document with a data source."},
      {ids::RecordRuleFields, u"The main document holds fields that choose records"},
      {ids::NoRecords, u"The data source holds no records."},
      {ids::LastBeforeFirst, u"The last record lies before the first."},
      {ids::MailUnavailable, u"Mails cannot be sent from here."},
      {ids::NextKind, u"NEXT or NEXTIF"},
      {ids::SkipIfKind, u"SKIPIF"},
      {ids::RecordScanFailed,
       u"The records could not be read: a record is empty, or its e-mail address is missing."},
      {ids::PercentAfter, u"percent done"},
      {ids::MailPercentBefore, u"Sending mails:"},
      {ids::MailErrorHint, u"Choose OK to go on with the next record, Cancel to stop."},
      {ids::ScanPercentBefore, u"Reading records:"},
      {ids::ScanSecondLine, u"Checking the records of the data source"},
      {ids::ScanOneRecord, u"Reading the record"},
      {ids::MailsSent, u"The mails were sent."},
      {ids::MergeDone, u"The mail merge to PDF is complete."},
      {ids::MergeCaption, u"Vellumix mail merge"},
      {ids::MergeDialogTitle, u"Merging to PDF"},
      {ids::FolderPrompt, u"Choose the folder for the PDF files"},
      {ids::BatchStatus, u"Merging and converting records"},
      {ids::MailStatus, u"Mailing the PDF files"},
      {ids::BatchRecords, u"Records "},
  };
  const auto found = texts.find(id);
  if (found == texts.end()) return std::nullopt;
  return found->second;
}

}  // namespace standins::addin
