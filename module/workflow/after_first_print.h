// The print route's step after the add-in's first print: the check of a Word 97-2003 copy, the
// printed PDF opened and the Word document captured, comments, attachment and document
// information; without tags the PDF is finished here.
#pragma once

#include <string>

namespace vlmx {

/// Takes the printed PDF at `path` into the request. With tagging on (and Word 2000 or later) the
/// PDF stays open for the structure step; otherwise it gets its bookmarks, page range,
/// conformance and security and is saved and closed. A cancel at the first report ends the
/// request with -2; a failure ends the route with -1 and nothing saved.
void PrepareAfterFirstPrint(std::u16string path);

}  // namespace vlmx
