// The temporary copy of a document opened from a web address, which Word 10 and 11 cannot
// print from its address: the conversion goes on from the copy, under the document's name.
#pragma once

namespace vlmx {

/// With Word 10 or 11 and a document of a web address (g_bstrWebDocFullName), saves it as a new
/// temporary file and gives its window the document's name. When that fails, the document is
/// closed, the user is told (unless the request is silent), the copy is deleted and the document
/// is opened again from its address.
void CopyWebDocumentForOldWord();

}  // namespace vlmx
