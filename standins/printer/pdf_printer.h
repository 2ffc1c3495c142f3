// The PDF printer: a job becomes the PDF file its job-control values name.
#pragma once

#include "platform/win/printers.h"

namespace standins::printer {

/// The PDF printer's name in the spooler.
inline constexpr char16_t kPdfPrinterName[] = u"Orvel PDF";

/// Prints one job. Without job-control values (or an OutFile) the job fails with
/// ERROR_INVALID_PARAMETER, as there is no one to ask for a file name; a print that cannot be
/// drawn or written fails with ERROR_WRITE_FAULT and leaves no file.
win::DWORD PrintToPdf(const win::PrintJob& job);

}  // namespace standins::printer
