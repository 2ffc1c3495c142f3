/*
 * Runs PrintOut in two stages: the arguments are checked first, and the job goes to the active
 * printer only if they all pass, so a rejected call prints nothing. Failures leave as exceptions,
 * whether from an unsupported argument, an application that has gone or a printer's error code.
 * The job's name comes from MainWindowTitle, which reads Explorer's setting afresh on each call.
 */
#include "standins/word/document/print_out.h"

#include <array>
#include <optional>

#include "platform/com/hresult.h"
#include "platform/com/value_conversion.h"
#include "platform/win/error_codes.h"
#include "platform/win/printers.h"
#include "platform/win/registry.h"
#include "standins/word/application/application_state.h"
#include "standins/word/core/errors.h"
#include "standins/word/document/document.h"
#include "standins/word/document/document_state.h"

namespace standins::word {
namespace {

constexpr char16_t kTitlePrefix[] = u"Microsoft Word - ";
constexpr char16_t kExplorerAdvancedKey[] =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
constexpr char16_t kHideFileExtValue[] = u"HideFileExt";

/// PrintOut's argument positions.
enum PrintOutArgument : com::ArgPosition {
  kBackground = 0,
  kRange = 2,
  kItem = 6,
  kCopies = 7,
  kPrintToFile = 10,
};
constexpr uint32_t kPrintOutArguments = 19;
/// The values of the supported arguments that the stand-in can print.
constexpr int32_t kPrintAllDocument = 0;
constexpr int32_t kPrintDocumentContent = 0;
constexpr int32_t kOneCopy = 1;

bool HidesFileExtensions() {
  win::HKEY key = nullptr;
  // A failure here or in the read below, or a value of another type, counts as extensions being
  // shown.
  if (win::RegOpenKeyExW(win::HKEY_CURRENT_USER, kExplorerAdvancedKey, win::KEY_READ, &key) !=
      win::ERROR_SUCCESS)
    return false;
  win::DWORD value = 0, type = 0, size = sizeof value;
  const bool read =
      win::RegQueryValueExW(key, kHideFileExtValue, &type, &value, &size) == win::ERROR_SUCCESS &&
      type == win::REG_DWORD;
  win::RegCloseKey(key);
  return read && value != 0;
}

// Automation marks a skipped optional argument with VT_ERROR and DISP_E_PARAMNOTFOUND, so that has
// to count the same as an argument not passed at all.
bool Omitted(const com::VARIANT* argument) {
  return argument == nullptr ||
         (argument->vt == com::VT_ERROR && argument->scode == com::DISP_E_PARAMNOTFOUND);
}

/// An argument that may be omitted; when given it must have the one value the stand-in prints.
template <typename T>
void RequireValue(const com::CallFrame& frame, com::ArgPosition position, T supported) {
  const com::VARIANT* argument = frame.Argument(position);
  if (Omitted(argument)) return;
  if (com::FromVariant<T>(*argument) != supported)
    throw com::ArgumentError(kCommandFailed, position, "this print option is not supported");
}

void RequireOmitted(const com::CallFrame& frame, com::ArgPosition position) {
  if (!Omitted(frame.Argument(position)))
    throw com::ArgumentError(kCommandFailed, position, "this print option is not supported");
}

void CheckArguments(const com::CallFrame& frame) {
  frame.RequirePositional(0, kPrintOutArguments);
  RequireValue(frame, kRange, kPrintAllDocument);
  RequireValue(frame, kItem, kPrintDocumentContent);
  RequireValue(frame, kCopies, kOneCopy);
  RequireValue(frame, kPrintToFile, false);
  for (com::ArgPosition position = 0; position < kPrintOutArguments; ++position) {
    // Background is accepted with any value, while the other four were checked above; the
    // remaining fourteen positions must be left out.
    if (position == kBackground || position == kRange || position == kItem || position == kCopies ||
        position == kPrintToFile)
      continue;
    RequireOmitted(frame, position);
  }
}

void PrintDocument(Document& document) {
  DocumentState& state = document.State();
  // Held as a shared pointer so that the application lasts through the printer call.
  const std::shared_ptr<ApplicationState> application = state.Application();
  if (!application) Fail(kCommandFailed, "the document's application has quit");
  const win::PrintJob job{MainWindowTitle(state), static_cast<com::IDispatch*>(&document)};
  const win::DWORD code = win::PrintJobW(application->activePrinter, job);
  // The Win32 code is wrapped as an HRESULT: 5, access denied, turns into 0x80070005.
  if (code != win::ERROR_SUCCESS)
    throw com::Error(com::HRESULT_FROM_WIN32(code), "the printer refused the job");
}

}  // namespace

std::u16string MainWindowTitle(const DocumentState& document) {
  std::u16string name = document.Name();
  if (HidesFileExtensions()) {
    // "plan.v2.docx" becomes "plan.v2", and a name without a dot stays whole.
    const size_t dot = name.rfind(u'.');
    if (dot != std::u16string::npos) name.resize(dot);
  }
  return kTitlePrefix + name;
}

com::MemberEntry PrintOutMember() {
  com::MemberEntry entry{u"PrintOut"};
  entry.method = [](void* self, com::CallFrame& frame) {
    CheckArguments(frame);
    // self must have been a Document pointer when it became void*, so the entry belongs in
    // Document's own table.
    PrintDocument(*static_cast<Document*>(self));
  };
  return entry;
}

}  // namespace standins::word
