// The questions before the output path: first question, saving, web documents, long names
// and documents that are not files.
#include "module/include/conversion_context.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/sharing/share_log_global.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/dialog_record.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/driver_questions.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/output_file_name.h"
#include "module/workflow/share_policy.h"
#include "module/workflow/step_log.h"
#include "module/workflow/web_document_copy.h"
#include "platform/addin/message_box.h"
#include "platform/win/text.h"

namespace vlmx {

namespace s = addin::settings;
namespace mb = addin::message_box;
namespace ids = addin::strings;

namespace {

constexpr size_t kLongestName = 255;
constexpr int32_t kSaveAsDialog = 84;

com::IDispatch* Settings() { return g_spAddinSettings.Get(); }
bool Silent() { return GetSetting(Settings(), s::Silent); }
com::Dispatch Document() { return com::Dispatch(g_spActiveDocument); }

void WriteDialogRecord(ids::StringId text) {
  const std::string record =
      "Title: " + win::Utf16ToUtf8(GetAddinString(g_spAddinStrings.Get(), ids::Caption)) +
      "\nMessage: " + win::Utf16ToUtf8(GetAddinString(g_spAddinStrings.Get(), text));
  AppendDialogRecord(record, GetFinalPDFFileName(false));
}

// The first question asks whether to go on at all; false when the user declined.
bool IsFirstQuestionEnabled() {
  static CachedFeatureFlag flag{flags::Feature4406238};
  return flag.Enabled();
}

bool PassesFirstQuestion() {
  if (!IsFirstQuestionEnabled() || !GetSetting(Settings(), s::PdfUA)) return true;
  if (Silent()) {
    if (GetSetting(Settings(), s::DialogRecord)) WriteDialogRecord(ids::FirstQuestion);
    return true;
  }
  if (ShowAddinMessage(0, ids::FirstQuestion, mb::OkCancel | mb::IconWarning) == mb::IdOk) return true;
  if (IsShareFlow()) g_nLastError = last_error::ShareDeclined;
  return false;
}

bool NeedsSaving(const std::u16string& path) {
  const com::Dispatch document = Document();
  const bool has3D = g_pConversionContext != nullptr && g_pConversionContext->has3DControl;
  const bool settled = document.Get<bool>(u"Saved") && !path.empty() &&
                       (!has3D || document.Get<bool>(u"ReadOnly") || Silent());
  return !settled;
}

// Saves in place, or through Word's Save As dialog for a new or read-only document; the path
// afterwards, empty when the save failed.
std::u16string Save(std::u16string path) {
  try {
    const com::Dispatch document = Document();
    if (path.empty() || document.Get<bool>(u"ReadOnly")) {
      const com::Dispatch dialogs(com::Dispatch(g_spWordApp).Get<com::Ptr<com::IDispatch>>(u"Dialogs"));
      com::Dispatch(dialogs.Get<com::Ptr<com::IDispatch>>(u"Item", kSaveAsDialog))
          .Call<com::Variant>(u"Show");
      return document.Get<std::u16string>(u"Path");
    }
    document.Call(u"Save");
    return path;
  } catch (const com::Error&) {
    LogStepLine(u"VBA::CreatePDFFile:Failed While Auto Save The File.");
    return {};
  }
}

struct SaveState {
  std::u16string path;
  bool declined = false;
  bool newDocument = false;
};

// Saves in place, without the dialog, and tells the share log how it went.
void SaveReportingShareResult(const com::Dispatch& document) {
  try {
    document.Call(u"Save");
  } catch (const com::Error& error) {
    LogShareResult(u"WordSaveDialogSkipped", error.Code());
    throw;
  }
  LogShareResult(u"WordSaveDialogSkipped", com::S_OK);
}

void RunSaveSteps(SaveState& state) {
  if (GetSetting(Settings(), s::AutoSave)) {
    LogStepLine(u"VBA::CreatePDFFile:AutoSaveFile Option is Present.");
    state.path = Save(state.path);
    return;
  }
  LogStepLine(u"VBA::CreatePDFFile:AutoSaveFile Option is Not Present.");
  if (IsShareFlow()) {
    const com::Dispatch document = Document();
    const std::u16string fullName = document.Get<std::u16string>(u"FullName");
    const std::u16string name = document.Get<std::u16string>(u"Name");
    const bool unnamed = !fullName.empty() && !name.empty() && (state.path.empty() || fullName == name);
    if (IsNewSaveDialogSkipped() && unnamed) {
      state.newDocument = true;
    } else {
      SaveReportingShareResult(document);
    }
    return;
  }
  if (!Silent() && ShowAddinMessage(0, ids::SaveQuestion, mb::YesNo | mb::IconWarning) != mb::IdYes) {
    g_nLastError = last_error::Declined;
    state.declined = true;
    return;
  }
  state.path = Save(state.path);
}

bool SavedWell(const SaveState& state) {
  const bool has3D = g_pConversionContext != nullptr && g_pConversionContext->has3DControl;
  if (Document().Get<bool>(u"Saved") && !state.path.empty() && (!has3D || !state.declined)) return true;
  if (state.newDocument && IsNewSaveDialogSkipped() && (g_bReviewFlowByOptions || g_bShareFlowBySettings)) {
    LogShareResult(u"WordSaveDialogNewFile", com::S_OK);
    return true;
  }
  if (!state.declined && !Silent()) ShowAddinMessage(0, ids::NotSaved, mb::Ok | mb::IconWarning);
  if (g_nLastError == last_error::Success) g_nLastError = last_error::Failure;
  if (IsShareEnabled()) g_nLastError = last_error::Declined;
  return false;
}

void NoteWebDocument() {
  g_bstrWebDocFullName = com::Bstr();
  g_bstrWebDocName = com::Bstr();
  const std::u16string fullName = Document().Get<std::u16string>(u"FullName");
  if (!IsHttpUrl(fullName)) return;
  g_bstrWebDocFullName = com::Bstr(fullName);
  g_bstrWebDocName = com::Bstr(Document().Get<std::u16string>(u"Name"));
}

bool NameFits() {
  if (Document().Get<std::u16string>(u"FullName").size() <= kLongestName) return true;
  LogStepLine(
      u"VBA::CreatePDFFile:Active Document open will fail because Doc Name is Greather Than 255 Character.");
  if (!Silent()) ShowAddinMessage(0, ids::NameTooLong, mb::Ok | mb::IconWarning);
  if (IsShareFlow()) g_nLastError = last_error::NameTooLong;
  return false;
}

// A document that is not a file cannot be tagged on the printer road; the user may go on
// without tags.
bool AcceptsDocumentThatIsNoFile() {
  const std::u16string fullName = Document().Get<std::u16string>(u"FullName");
  if (FileExists(fullName) || IsHttpUrl(fullName) || Silent() ||
      GetSetting(Settings(), s::EngineRoute) != 0) {
    return true;
  }
  const int32_t answer = ShowAddinMessage(0, ids::NotAFile, mb::YesNo | mb::IconWarning);
  PutSetting(Settings(), s::Tagging, false);
  return answer == mb::IdYes;
}

}  // namespace

bool IsShareFlow() { return IsShareEnabled() && (g_bReviewFlowByOptions || g_bShareFlowBySettings); }

SaveOutcome AskSaveQuestions(std::u16string path) {
  SaveOutcome outcome;
  if (!PassesFirstQuestion()) return outcome;
  SaveState state{std::move(path)};
  if (NeedsSaving(state.path)) RunSaveSteps(state);
  outcome.newDocument = state.newDocument;
  if (!SavedWell(state)) return outcome;
  NoteWebDocument();
  CopyWebDocumentForOldWord();
  if (!NameFits()) return outcome;
  outcome.goOn = AcceptsDocumentThatIsNoFile();
  return outcome;
}

}  // namespace vlmx
