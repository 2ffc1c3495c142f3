/*
 * Checks and questions that come before any conversion. PrepareMerge connects the add-in, tests
 * that the active document can be merged, counts its records, runs the options dialog and settles
 * the record range and e-mail field, stopping at the first step that fails. Results collect in the
 * MergeRun, which the later steps and the clean-up read. OpenMergeStatusDialog separately puts up
 * the shared progress dialog. The order matters: messages need the add-in's strings, and the range
 * needs the record count.
 */
#include "module/mailmerge/merge_run.h"

#include <memory>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/mailmerge/merge_document_ops.h"
#include "module/mailmerge/merge_globals.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/addin_objects.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/progress.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"
#include "platform/word/all.h"
#include "platform/word/mail_merge.h"

namespace vlmx {

namespace ids = addin::strings;
namespace mm = addin::mail_merge_options;

namespace {

// The steps below return kContinue to let PrepareMerge go on; any other value becomes its result.
constexpr int32_t kContinue = 0;
constexpr int32_t kFailed = -1;

// Fetched anew from the active document at each use, so the main document has to be the active one
// whenever a step asks for it.
word::MailMerge ActiveMerge(const MergeRun& run) {
  return word::MailMergeOf(run.application.ActiveDocument());
}
word::MailMergeDataSource ActiveSource(const MergeRun& run) { return ActiveMerge(run).DataSource(); }

/// A box with caption 642 and the error icon, and its log line; the export then ends with -1.
int32_t RefuseWith(const MergeRun& run, const std::u16string& boxText, ids::StringId logged) {
  ShowAddinMessageBox(0, boxText, run.addin.Text(ids::MergeCaption), kMergeBoxError);
  LogMergeFailure(run.addin.Text(logged));
  return kFailed;
}

/// Proves that the add-in's objects can be made, under a context of its own.
bool AddinObjectsAvailable(const MergeRun& run) {
  g_pConversionContext = new CConversionContext();
  // The context gets Word's application object before InitializeVellumixDLL runs.
  g_pConversionContext->wordApp = com::Ptr<com::IDispatch>(run.applicationObject);
  const bool available =
      SwallowOr(ErrorKinds::Any, "VellumixMailMergeToPDF", false, [] { return InitializeVellumixDLL(); });
  DeleteConversionContext();
  // Only a successful start is shut down again; this was a trial and keeps nothing running.
  if (available) ShutdownVellumixDLL();
  return available;
}

/// The add-in Word object, its strings and its mail-merge options; false without the options.
bool ConnectAddin(MergeRun& run) {
  run.addin.word = com::CreateInstance<com::IDispatch>(addin::kWordProgId);
  if (!run.addin.word) throw com::Error(com::E_POINTER, "the add-in Word object cannot be created");
  // The strings come before the options, because the failure box below takes its text from them.
  run.addin.strings =
      CallForObject<addin::IAddinStrings>(run.addin.word.Get(), addin::word_object::StringsObject);
  run.addin.options =
      CallMethod<com::Ptr<com::IDispatch>>(run.addin.word.Get(), addin::word_object::MailMergeOptions)
          .TryAs<addin::IMailMergeOptions>();
  if (run.addin.options) return true;
  ShowMergeFailedBox(run.addin);
  LogMergeFailure(u"incorrect myMailMergeOptionsX" + run.addin.Text(ids::MergeFailed));
  return false;
}

int32_t CheckMainDocument(const MergeRun& run) {
  const word::MailMerge merge = ActiveMerge(run);
  // Both a main document and an attached data source are required. Here the options object tells
  // the user, so only the log line is written.
  if (merge.State() != word::WdMailMergeState::MainAndDataSource) {
    CallMethod(run.addin.options.Get(), mm::NotMainDocument);
    LogMergeFailure(run.addin.Text(ids::NotMergeDocument));
    return kFailed;
  }
  if (merge.MainDocumentType() == word::WdMailMergeMainDocType::Catalog)
    return RefuseWith(run, run.addin.Text(ids::NotMergeDocument), ids::NotMergeDocument);
  // ListMergeRuleFields looks at the active document, so the main document is brought to the front
  // first.
  ActivateDocumentByFullName(run.application, run.mainDocument);
  std::u16string rules;
  ListMergeRuleFields(run.application, run.addin.strings.Get(), rules);
  // Such fields advance or skip records during the merge, so records and merged output would no
  // longer match one to one. The return value is not needed: no fields and no rules both leave the
  // text empty.
  if (!rules.empty())
    return RefuseWith(run, run.addin.Text(ids::RecordRuleFields) + u":\n" + rules, ids::RecordRuleFields);
  return kContinue;
}

// Finds the number of the last record by going there and reading the position back. With 25
// records and the user on record 7 it remembers 7, reads 25, then returns to 7.
int32_t CountRecords(MergeRun& run) {
  const bool counted = Swallow(ErrorKinds::Com, "VellumixMailMergeToPDF", [&] {
    const word::MailMergeDataSource source = ActiveSource(run);
    // Read before the first move; RestoreMainDocument goes back to this record at the end.
    run.rememberedRecord = source.ActiveRecord();
    source.SetActiveRecord(word::merge_record::Last);
    run.lastRecordNumber = source.ActiveRecord();
    source.SetActiveRecord(word::merge_record::First);
    source.SetActiveRecord(run.rememberedRecord);
  });
  // Only COM errors end up here as a refusal with a box; others reach the caller of PrepareMerge.
  if (!counted) return RefuseWith(run, run.addin.BoxText(ids::MergeFailed), ids::MergeFailed);
  if (run.lastRecordNumber == 0) return RefuseWith(run, run.addin.Text(ids::NoRecords), ids::NoRecords);
  return kContinue;
}

void TellFieldNames(const MergeRun& run) {
  const word::MailMergeFieldNames names = ActiveSource(run).FieldNames();
  const int32_t count = names.Count();
  for (int32_t i = 1; i <= count; ++i)
    CallMethod<com::Variant>(run.addin.options.Get(), mm::AddFieldName, names.Item(i).Name());
}

void TellMappedEmailField(const MergeRun& run) {
  // The mapping is only a hint for the dialog, so a COM error is swallowed and the dialog opens
  // without it.
  Swallow(ErrorKinds::Com, "VellumixMailMergeToPDF mapped field", [&] {
    const com::Dispatch mapped(
        ActiveSource(run).Call<com::Ptr<com::IDispatch>>(u"MappedDataFields", word::kMappedEmailAddress));
    const std::u16string name = mapped.Get<std::u16string>(u"DataFieldName");
    if (!name.empty()) CallMethod(run.addin.options.Get(), mm::MappedEmailField, name);
  });
}

bool RunMergeDialog(const MergeRun& run) {
  // The field names and the mapped field must be handed over before the dialog opens, as the user
  // chooses among them there.
  TellFieldNames(run);
  TellMappedEmailField(run);
  return CallMethod<int32_t>(run.addin.options.Get(), mm::Dialog) != mm::DialogCancelled;
}

int32_t ChooseRecordRange(MergeRun& run) {
  const int32_t mode = GetProperty(run.addin.options.Get(), mm::RangeMode);
  if (mode == mm::ActiveRecordOnly) {
    // Uses the record that was active when CountRecords began, as the active one may have been
    // moved since.
    run.firstRecord = run.lastRecord = run.rememberedRecord;
    run.currentRecordOnly = true;
    return kContinue;
  }
  if (mode == mm::ChosenRange) {
    CallMethod(run.addin.options.Get(), mm::RecordRange, com::Ref(run.firstRecord), com::Ref(run.lastRecord));
    // The typed range is cut to the existing records: with 25 records, 0 to 99 becomes 1 to 25. A
    // range of 30 to 99 becomes 30 to 25 and is refused by the check at the end.
    if (run.firstRecord <= 0) run.firstRecord = 1;
    if (run.lastRecord > run.lastRecordNumber) run.lastRecord = run.lastRecordNumber;
  } else {
    const word::MailMergeDataSource source = ActiveSource(run);
    source.SetActiveRecord(word::merge_record::First);
    run.firstRecord = source.ActiveRecord();
    // This leaves the source on its last record; the user's own record comes back only in the
    // clean-up.
    source.SetActiveRecord(word::merge_record::Last);
    run.lastRecord = source.ActiveRecord();
  }
  if (run.lastRecord < run.firstRecord)
    return RefuseWith(run, run.addin.Text(ids::LastBeforeFirst), ids::LastBeforeFirst);
  return kContinue;
}

/// The e-mail field of the mail modes. A name that matches no field is refused here, before
/// anything is converted, rather than taking the last field's values as addresses.
int32_t FindEmailField(MergeRun& run) {
  // Without mailing, the e-mail field and both mail texts keep the values they had.
  if (!run.addin.Mails()) return kContinue;
  const std::u16string wanted = GetProperty(run.addin.options.Get(), mm::EmailField);
  run.mailText1 = GetProperty(run.addin.options.Get(), mm::MailText1);
  run.mailText2 = GetProperty(run.addin.options.Get(), mm::MailText2);
  const word::MailMergeFieldNames names = ActiveSource(run).FieldNames();
  const int32_t count = names.Count();
  for (int32_t i = 1; i <= count; ++i) {
    // The name must match exactly, and the first match wins.
    if (names.Item(i).Name() != wanted) continue;
    // Counted from 1, as Word counts. ScanMergeRecords takes a number above 0 as a sign that there
    // is an address field to read.
    run.emailField = i;
    return kContinue;
  }
  ShowMergeFailedBox(run.addin);
  LogMergeFailure(u"no data field named " + wanted);
  return kFailed;
}

}  // namespace

int32_t PrepareMerge(MergeRun& run) {
  LogMergeLine(u"called");
  run.application = word::Application(com::Ptr<com::IDispatch>(run.applicationObject));
  // With no document open there is no active document to work on; this ends without a message.
  if (run.application.Documents().Count() == 0) return kFailed;
  if (!AddinObjectsAvailable(run)) {
    RepairAddinInstallation();
    LogMergeLine(u"failed. return -1");
    return kFailed;
  }
  if (!ConnectAddin(run)) return kFailed;
  const word::Document main = run.application.ActiveDocument();
  // Name and saved state are taken before the record moves below, so that they describe the
  // document as the user left it.
  run.mainDocument = main.FullName();
  run.mainSavedAtStart = main.Saved();
  if (const int32_t refused = CheckMainDocument(run); refused != kContinue) return refused;
  if (const int32_t refused = CountRecords(run); refused != kContinue) return refused;
  // A cancelled dialog ends the merge like a failure, but shows no box.
  if (!RunMergeDialog(run)) return kFailed;
  if (const int32_t refused = ChooseRecordRange(run); refused != kContinue) return refused;
  return FindEmailField(run);
}

void OpenMergeStatusDialog(const MergeRun& run) {
  // A dialog that is still held is used again; CloseStatusDialog clears the pointer.
  if (!g_spMailMergeStatusDlg)
    g_spMailMergeStatusDlg = com::CreateInstance<com::IDispatch>(addin::kStatusDialogProgId);
  if (!g_spMailMergeStatusDlg) throw com::Error(com::E_POINTER, "the status dialog cannot be created");
  com::IDispatch* dialog = g_spMailMergeStatusDlg.Get();
  // Caption, title and mode are set before Open, so the dialog appears with them in place.
  CallMethod(dialog, addin::progress::SetCaption, run.addin.Text(ids::MergeCaption));
  CallMethod(dialog, addin::progress::SetTitle, run.addin.Text(ids::MergeDialogTitle));
  CallMethod(dialog, addin::progress::SetMode, 0);
  CallMethod<com::Variant>(dialog, addin::progress::Open, std::u16string(u"w11"), std::u16string(),
                           std::u16string(), 0);
}

}  // namespace vlmx
