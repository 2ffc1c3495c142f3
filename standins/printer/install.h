// The printers of this machine, installed in the spooler.
#pragma once

namespace standins::printer {

/// The paper printer that is the default until a program chooses another.
inline constexpr char16_t kPaperPrinterName[] = u"Vellumix Printer";

/// Installs the PDF printer and the paper printer (once); the paper printer becomes the system
/// default when no default is set. The paper printer has no device attached: its jobs fail with
/// ERROR_NOT_READY.
void Install();

}  // namespace standins::printer
