/*
 * Settles the output path of a conversion and keeps it in g_strFinalPdfPath. GetFinalPDFFileName
 * takes one of three roads: the temporary folder for a share request, the dialog when the
 * AskFileName setting is on, and otherwise a path built from the document and passed through
 * CheckFileExists. A path that is already stored skips the roads. The result then goes through
 * ReportAnswer, where an empty path counts as a cancelled conversion.
 */
#include "module/workflow/output_file_name.h"

#include "module/include/conversion_context.h"
#include "module/include/request_globals.h"
#include "module/sharing/share_log_global.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/options_info.h"
#include "module/workflow/step_log.h"
#include "module/workflow/usage_event.h"
#include "platform/win/files.h"
#include "platform/win/temp_folder.h"
#include "platform/win/text.h"

namespace vlmx {

namespace s = addin::settings;
namespace w = addin::word_object;

namespace {

// The share flow tests at most this many names in the temporary folder.
constexpr int32_t kMaxTempCandidates = 500;

com::Dispatch ActiveDocument() { return com::Dispatch(g_spActiveDocument); }

com::Ptr<com::IUnknown> NewOptionsInfo() {
  return com::Ptr<com::IUnknown>(com::Make<COptionsInfo>(g_spActiveDocument).Get());
}

std::u16string AskFileName(const std::u16string& folder, bool showDialog, const std::u16string& name) {
  return CallMethod<std::u16string>(g_spAddinWord.Get(), w::FileName, folder, showDialog ? 1 : 0, name,
                                    NewOptionsInfo());
}

std::u16string DialogRoad() {
  // A document with a web name has no folder to offer, so the folder argument stays empty and the
  // proposed name comes from the web name instead of the document.
  if (!g_bstrWebDocFullName.Empty())
    return AskFileName({}, true, RemoveExtension(g_bstrWebDocName.View()) + u".pdf");
  const com::Dispatch document = ActiveDocument();
  return AskFileName(document.Get<std::u16string>(u"Path"), true,
                     RemoveExtension(document.Get<std::u16string>(u"Name")) + u".pdf");
}

std::u16string AutomaticRoad() {
  const com::Dispatch document = ActiveDocument();
  return CheckFileExists(document.Get<std::u16string>(u"Path") + u"\\" +
                         RemoveExtension(document.Get<std::u16string>(u"Name")) + u".pdf");
}

// A candidate is usable when it can be opened for writing; a file made by the test is removed.
bool IsWritableCandidate(const std::u16string& path) {
  // Must be read before the open, because mode "ab" creates a missing file. Append mode also
  // leaves the content of an existing file untouched, and such a file still counts as usable if it
  // opens.
  const bool existed = win::PathFileExistsW(path);
  std::FILE* file = win::_wfopen(path, u"ab");
  if (file == nullptr) return false;
  std::fclose(file);
  if (!existed) win::DeleteFileW(path);
  return true;
}

std::u16string TempFolderRoad() {
  const std::u16string folder = win::GetTempPathW();
  const std::u16string base = RemoveExtension(ActiveDocument().Get<std::u16string>(u"Name"));
  g_strFinalPdfPath = folder + base + u".pdf";
  // For a document named Plan.docx the first pass tests Plan.pdf, the second Plan(1).pdf and the
  // last, with n at 499, Plan(498).pdf. The next name is built after each failed test, so the
  // final one is never tested; the caller then overwrites it with the dialog's answer.
  for (int32_t n = 1; n < kMaxTempCandidates; ++n) {
    if (IsWritableCandidate(g_strFinalPdfPath)) return g_strFinalPdfPath;
    g_strFinalPdfPath = folder + base + u"(" + win::Utf8ToUtf16(std::to_string(n)) + u").pdf";
  }
  LogShareStart(u"TempFileCreationFail");
  return DialogRoad();
}

std::u16string UsageEventName() {
  // The order decides when several flows are on: share wins over review, and review over sign.
  // With none of them the name stays empty and no event is sent.
  if (GetSetting(g_spAddinSettings.Get(), s::ShareFlow)) return u"Create_Share_SaveAs_Pdf";
  if (g_bReviewFlowByOptions) return u"Create_Review_SaveAs_Pdf";
  if (g_bSignFlowByOptions) return u"Create_Sign_SaveAs_Pdf";
  return {};
}

void ReportAnswer(bool sendUsageEvent) {
  const std::u16string name = UsageEventName();
  const bool answered = !g_strFinalPdfPath.empty();
  // Stands before the early return below so that a cancel reaches the status dialog even when no
  // usage event is wanted.
  if (!answered) PutProperty(g_spAddinStatusDialog.Get(), addin::progress::Cancelled, true);
  CConversionContext* context = g_pConversionContext;
  if (!sendUsageEvent || context == nullptr || !context->usageEvent || name.empty()) return;
  context->usageEvent->SetAddinObjects(context->progressSink, g_spAddinSettings);
  context->usageEvent->Send(com::Bstr(name), com::Bstr(u"Word"), com::Bstr(answered ? u"OK" : u"Cancel"));
}

}  // namespace

std::u16string CheckFileExists(const std::u16string& path) {
  LogStepLine(u"VBA::CheckFileExists:Check if file exist or not to convert into PDF.");
  const com::Dispatch document = ActiveDocument();
  const std::u16string folder = document.Get<std::u16string>(u"Path");
  const std::u16string proposed = RemoveExtension(document.Get<std::u16string>(u"FullName")) + u".pdf";
  // Without a file at the path, or in silent mode, the add-in is asked for a name with the dialog
  // flag at 0, and gets the proposal made from the document's full name. Otherwise the existing
  // path itself goes to the add-in.
  if (!FileExists(path) || GetSetting(g_spAddinSettings.Get(), s::Silent))
    return AskFileName(folder, false, proposed);
  return CallMethod<std::u16string>(g_spAddinWord.Get(), w::ExistingFile, 0, folder, 0, path,
                                    NewOptionsInfo());
}

std::u16string GetFinalPDFFileName(bool sendUsageEvent) {
  LogStepLine(u"VBA::GetFinalPDFFileName:Get PDF File Name.");
  if (g_strFinalPdfPath.empty()) {
    const bool askFileName = GetSetting(g_spAddinSettings.Get(), s::AskFileName);
    if (g_pConversionContext != nullptr && g_pConversionContext->shareRequested) {
      g_strFinalPdfPath = TempFolderRoad();
    } else {
      g_strFinalPdfPath = askFileName ? DialogRoad() : AutomaticRoad();
    }
  }
  ReportAnswer(sendUsageEvent);
  return g_strFinalPdfPath;
}

}  // namespace vlmx
