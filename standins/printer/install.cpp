/*
 * Registers the PDF printer and a paper printer that answers each job with "not ready"; the paper
 * printer becomes the default only if none is set.
 */
#include "standins/printer/install.h"

#include <string>

#include "platform/win/error_codes.h"
#include "platform/win/printers.h"
#include "standins/printer/pdf_printer.h"

namespace standins::printer {

void Install() {
  win::AddPrinterW(kPdfPrinterName, &PrintToPdf);
  win::AddPrinterW(kPaperPrinterName, [](const win::PrintJob&) { return win::DWORD{win::ERROR_NOT_READY}; });
  std::u16string current;
  if (!win::GetDefaultPrinterW(current)) win::SetDefaultPrinterW(kPaperPrinterName);
}

}  // namespace standins::printer
