/*
 * Settles where the merge writes its PDFs, by delivery mode. ChooseMergeOutputPlace finds the
 * folder that the dialogs open in, then asks for a file, asks for a folder, or takes the temporary
 * folder without asking. An empty answer from a dialog means that the user gave up and becomes
 * nullopt. The folder choice is written to the registry, from where LastUsedDirectory reads it at
 * the next merge.
 */
#include "module/mailmerge/merge_output_place.h"

#include "module/include/errors/swallow.h"
#include "module/logging/registry.h"
#include "module/workflow/conversion_options.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/options_info.h"
#include "platform/addin/word_object.h"
#include "platform/win/temp_folder.h"
#include "platform/word/all.h"

namespace vlmx {

namespace mm = addin::mail_merge_options;
namespace o = addin::options;

namespace {

/// The save dialog asks for a file name (VT_I4 1).
constexpr int32_t kAskForFileName = 1;

std::u16string LastUsedDirectory(const word::Application& application) {
  CRegistry registry;
  std::u16string folder;
  // Without a stored folder, for instance at the first merge, the dialogs start in the active
  // document's own folder.
  if (!registry.GetStringValue(win::HKEY_CURRENT_USER, kMergeSettingsKey, kLastUsedDirectoryValue, folder,
                               u""))
    folder = application.ActiveDocument().Path();
  return folder;
}

std::optional<std::u16string> ChooseOutputFile(const word::Application& application, const MergeAddin& addin,
                                               addin::IConversionOptions& options,
                                               const std::u16string& start) {
  const word::Document document = application.ActiveDocument();
  // A main document C:\Docs\Letter.docx suggests C:\Docs\Letter.pdf.
  const std::u16string suggested = RemoveExtension(document.FullName()) + u".pdf";
  const com::Ptr<COptionsInfo> info = com::Make<COptionsInfo>(document.Object());
  const std::u16string path =
      CallMethod<std::u16string>(addin.word.Get(), addin::word_object::FileName, start, kAskForFileName,
                                 suggested, com::Ptr<com::IUnknown>(info.Get()));
  // Returns before the option is written, so a cancelled dialog leaves the output path as it was.
  if (path.empty()) return std::nullopt;
  WriteOption(options, o::OutputPath, path);
  return path;
}

std::optional<std::u16string> ChooseOutputFolder(const MergeAddin& addin, addin::IConversionOptions& options,
                                                 const std::u16string& start) {
  // Written before the dialog opens, so it stays off even when the user then cancels.
  WriteOption(options, o::AskFileName, false);
  const std::u16string prompt = addin.Text(addin::strings::FolderPrompt);
  // A COM error in the dialog gives an empty folder and so counts as a cancel; other exceptions go
  // on to the caller.
  const std::u16string folder = SwallowOr(ErrorKinds::Com, "ChooseMergeOutputPlace", std::u16string(), [&] {
    return CallMethod<std::u16string>(addin.options.Get(), mm::FolderDialog, prompt, start);
  });
  if (folder.empty()) return std::nullopt;
  CRegistry registry;
  // Reached only with a real choice, so a cancel keeps the folder stored earlier. A file chosen in
  // the one-PDF mode is not remembered here.
  registry.SetStringValue(win::HKEY_CURRENT_USER, kMergeSettingsKey, kLastUsedDirectoryValue, folder);
  return folder;
}

}  // namespace

std::optional<std::u16string> ChooseMergeOutputPlace(const word::Application& application,
                                                     const MergeAddin& addin,
                                                     addin::IConversionOptions& options) {
  const std::u16string start = LastUsedDirectory(application);
  const int32_t mode = addin.DeliveryMode();
  if (mode == mm::OnePdf) return ChooseOutputFile(application, addin, options, start);
  // No dialog in this mode, because the PDFs are deleted once they are mailed.
  if (mode == mm::MailOnly) return win::GetTempPathW();
  return ChooseOutputFolder(addin, options, start);
}

}  // namespace vlmx
