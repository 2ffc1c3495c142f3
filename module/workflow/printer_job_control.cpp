#include "module/workflow/printer_job_control.h"

#include <algorithm>

#include "module/include/conversion_context.h"
#include "module/include/request_globals.h"
#include "module/logging/registry.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/printer.h"
#include "platform/addin/settings.h"
#include "platform/win/clock.h"
#include "platform/win/error_codes.h"
#include "platform/win/printers.h"
#include "platform/win/registry.h"
#include "platform/win/windows.h"
#include "platform/word/application.h"
#include "platform/word/constants.h"
#include "platform/word/document.h"

namespace vlmx {
namespace {

constexpr char16_t kTitlePrefix[] = u"Microsoft Word - ";
constexpr size_t kMaxTitleLength = 200;
/// Word below this version keeps no parentheses in the title the printer sees.
constexpr int32_t kParenthesesKeptFromVersion = 14;
constexpr char16_t kExplorerAdvancedKey[] =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
/// Access to create subkeys, which is all the job-control key is opened for.
constexpr win::REGSAM kCreateSubKey = 0x0004;

template <typename T>
T* Required(const com::Ptr<T>& object, const char* what) {
  if (!object) throw com::Error(com::E_POINTER, what);
  return object.Get();
}

word::Application WordApplication() {
  return word::Application(com::Ptr<com::IDispatch>(Required(g_spWordApp, "no Word application")));
}

/// The name under which Word lists the printer of `name`.
std::u16string ListedPrinterName(std::u16string_view name) {
  return CallMethod<std::u16string>(Required(g_spAddinPrinterObject, "no add-in printer object"),
                                    addin::printer::PrinterName, com::Bstr(name));
}

/// Whether Word's active printer is the one listed as `name`; an empty name is always contained.
bool IsPrinterActive(std::u16string_view name) {
  return WordApplication().ActivePrinter().find(name) != std::u16string::npos;
}

bool HidesFileExtensions() {
  CRegistry registry;
  uint32_t value = 0;
  registry.GetDWORDValue(win::HKEY_CURRENT_USER, kExplorerAdvancedKey, u"HideFileExt", &value, 0);
  return value != 0;
}

int32_t WordMajorVersion() {
  return g_pConversionContext != nullptr ? g_pConversionContext->settings.wordMajorVersion : 0;
}

/// Lets Word handle what waits for its main window, the printer change among it.
void PumpWindowMessages(win::HWND window) {
  win::MSG message;
  while (win::PeekMessageW(&message, window, 0, 0, win::PM_REMOVE)) {
    win::TranslateMessage(&message);
    win::DispatchMessageW(&message);
  }
}

}  // namespace

void GetWordWindowTitle(com::Bstr& title) {
  const word::Document document(com::Ptr<com::IDispatch>(Required(g_spActiveDocument, "no active document")));
  std::u16string text = kTitlePrefix + document.Name();
  if (HidesFileExtensions()) {
    if (const size_t dot = text.rfind(u'.'); dot != std::u16string::npos) text.resize(dot);
  }
  if (WordMajorVersion() < kParenthesesKeptFromVersion) {
    std::replace(text.begin(), text.end(), u'(', u'_');
    std::replace(text.begin(), text.end(), u')', u'_');
  }
  std::replace(text.begin(), text.end(), u'\\', u'/');
  if (text.size() > kMaxTitleLength) text.resize(kMaxTitleLength);
  title = com::Bstr(text);
}

void WritePrinterJobControl(const std::u16string& outputPath) {
  com::Bstr title;
  GetWordWindowTitle(title);
  win::HKEY root = nullptr;
  if (win::RegCreateKeyExW(win::HKEY_CURRENT_USER, kPrinterJobControlRoot, u"", 0, kCreateSubKey, &root,
                           nullptr) != win::ERROR_SUCCESS)
    return;
  win::RegCloseKey(root);
  // Setting 0x12 is the job-options file that the printer check is also handed.
  const std::u16string jobOptions =
      GetSetting(Required(g_spAddinSettings, "no add-in settings"), addin::settings::PrinterCheckText);
  const std::u16string job = std::u16string(kPrinterJobControlRoot) + u"\\" + title.Str();
  CRegistry registry;
  registry.SetStringValueRaw(win::HKEY_CURRENT_USER, job, u"JobOptions", jobOptions.c_str());
  registry.SetBinaryFlag(win::HKEY_CURRENT_USER, job, u"ViewPrintOutput", false);
  registry.SetBinaryFlag(win::HKEY_CURRENT_USER, job, u"AskForPdfFileName", false);
  registry.SetBinaryFlag(win::HKEY_CURRENT_USER, job, u"DeleteLogOnSuccess", true);
  registry.SetStringValueRaw(win::HKEY_CURRENT_USER, job, u"OutFile", outputPath.c_str());
  registry.SetBinaryFlag(win::HKEY_CURRENT_USER, job, u"IgnoreSecuritySettings", true);
}

bool IsActivePrinterSelected() { return IsPrinterActive(ListedPrinterName(addin::printer::kPdfPrinterName)); }

// The wait ends when Word has taken `name` itself, not when the PDF printer is active: a restore
// of the previous printer must not end while the PDF printer still is Word's.
bool SelectPrinterAndWait(const com::Bstr& name) {
  win::SetDefaultPrinterW(name.View());
  const uint64_t deadline = win::GetTickCount64() + kPrinterSelectionWaitMs;
  const win::HWND window = win::FindWindowW(word::kMainWindowClass);
  while (win::GetTickCount64() < deadline) {
    if (IsPrinterActive(name.View())) return false;
    PumpWindowMessages(window);
  }
  WordApplication().SetActivePrinter(name.View());
  return !IsPrinterActive(name.View());
}

}  // namespace vlmx
