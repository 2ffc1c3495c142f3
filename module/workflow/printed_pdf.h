// The PDF files that the add-in printed, as the print route opens and closes them.
#pragma once

#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

/// Opens a printed PDF with the request's password; the library's errors throw (the caller's
/// frame decides what they end). The host path is released on every way out.
pdf::Document OpenPrintedPdf(const std::u16string& path);

/// Closes a document when one is open and clears the handle; the library's errors are swallowed.
void ClosePrintedPdf(pdf::Document& document);

}  // namespace vlmx
