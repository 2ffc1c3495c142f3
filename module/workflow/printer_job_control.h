// The PDF printer's job control and Word's printer selection: the values that tell the printer's
// converter where one print goes, and a bounded wait for Word to take a printer as its active one.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/bstr.h"

namespace vlmx {

/// The key under HKEY_CURRENT_USER whose subkey, named by Word's window title, holds one job's values.
inline constexpr char16_t kPrinterJobControlRoot[] = u"SOFTWARE\\Orvel\\Pendrix Kalvester\\PrinterJobControl";
/// How long a printer selection waits for Word, in milliseconds.
inline constexpr uint64_t kPrinterSelectionWaitMs = 10000;

/// Word's main-window title for the document being converted: what the printer names the job by.
void GetWordWindowTitle(com::Bstr& title);

/// Writes the job-control values of the next print, with `outputPath` as its output file;
/// writes nothing when the job-control key cannot be created.
void WritePrinterJobControl(const std::u16string& outputPath);

/// Whether Word's active printer is the PDF printer.
bool IsActivePrinterSelected();

/// Makes `name` the system default printer and waits (pumping Word's window) until Word has
/// taken it, then sets it directly when the wait ran out. False when `name` is Word's active
/// printer at the end; true otherwise.
bool SelectPrinterAndWait(const com::Bstr& name);

}  // namespace vlmx
