// The print spooler: the installed printers, the system default printer, and print jobs.
//
// A printer is installed with the program that handles its jobs. Changing the default printer
// tells every top-level window through WM_SETTINGCHANGE ("windows"), which is how a program that
// shows an active printer learns of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/types.h"
#include "platform/win/windows.h"

namespace com {
class IDispatch;
}

namespace win {

/// No printer of that name is installed.
inline constexpr DWORD ERROR_INVALID_PRINTER_NAME = 1801;
/// A printer of that name is installed already.
inline constexpr DWORD ERROR_PRINTER_ALREADY_EXISTS = 1802;

/// The section named by WM_SETTINGCHANGE when the default printer changed.
inline constexpr char16_t kPrinterSettingSection[] = u"windows";

/// One job as the spooler hands it to a printer.
struct PrintJob {
  /// The job's document name, as the printing program titles it.
  std::u16string documentName;
  /// What the program prints; borrowed for the call.
  com::IDispatch* document = nullptr;
};

/// Prints one job; ERROR_SUCCESS or a Windows error code.
using PrintProcessor = std::function<DWORD(const PrintJob& job)>;

/// Installs a printer; FALSE (ERROR_PRINTER_ALREADY_EXISTS) when the name is taken.
BOOL AddPrinterW(std::u16string_view name, PrintProcessor processor);
/// Removes a printer; the default printer is then none. FALSE for an unknown name.
BOOL DeletePrinterW(std::u16string_view name);
/// The names of the installed printers, in installation order.
std::vector<std::u16string> EnumPrinterNames();
/// The system default printer; FALSE when there is none.
BOOL GetDefaultPrinterW(std::u16string& name);
/// Makes an installed printer the default and posts WM_SETTINGCHANGE to every top-level window;
/// FALSE (ERROR_INVALID_PRINTER_NAME) for a printer that is not installed.
BOOL SetDefaultPrinterW(std::u16string_view name);
/// Hands a job to a printer and waits until it was printed: the processor's code, or
/// ERROR_INVALID_PRINTER_NAME.
DWORD PrintJobW(std::u16string_view printer, const PrintJob& job);

}  // namespace win
