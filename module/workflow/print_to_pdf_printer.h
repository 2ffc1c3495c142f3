// The engine road's second print: the Word document once more through the PDF printer, into a
// temporary PDF whose annotations and form the post-processing takes over.
#pragma once

#include <string>

namespace vlmx {

/// Prints the active document through the PDF printer into `tempPdfPath`. False when no PDF
/// printer is installed (with a message unless silent) or Word did not take it as its active
/// printer. The previous printer is selected again on every path once the PDF printer was asked
/// for, also when the print fails; a failing print raises its COM error.
bool PrintToPdfPrinter(std::u16string tempPdfPath);

}  // namespace vlmx
