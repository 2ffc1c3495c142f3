// Word comments as PDF text annotations on the printed pages, each at the start of its scope,
// with its author, text and dates, tied to its "Annot" element when the request is tagged.
#pragma once

#include <string_view>

namespace vlmx {

class DocPrepContext;

/// Converts the comments of the authors the add-in names. Word's, the add-in's and the PDF
/// library's failures throw; annotations made before stay.
void ConvertCommentsToAnnots(DocPrepContext& context, std::u16string_view pdfPath);

}  // namespace vlmx
