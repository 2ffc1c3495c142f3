// The printed PDF opened after the first print, and the Word document's structure captured for
// the structure pass.
#pragma once

#include <string>

namespace vlmx {

class CConversionContext;

/// Opens the printed PDF at `path` as the request's output (its version, object layer and page
/// count), attaches Word's document to the preparation context and, with tagging on, captures
/// the role map, paragraph structure, objects tree and the links, fields, notes and shapes. A PDF
/// that cannot be opened leaves the context without one and captures nothing. A failed or
/// cancelled colour step closes the PDF and ends the request (g_pConversionContext null). Word's
/// errors and the library's after the open pass to the caller.
void PrepareDocumentAfterPrint(CConversionContext& context, std::u16string path);

}  // namespace vlmx
