// The Word source document as a file embedded in the PDF.
#pragma once

namespace vlmx {

class DocPrepContext;

/// Embeds a temporary ".doc"-named copy of the Word source (its file, or the file a web address
/// names) in the request's PDF under the document's name, typed "application/msword", with its
/// subject as description; listed in AF for PDF/A-3 or the dynamic view. The copy is deleted.
/// Word's failures reach the caller; a source that cannot be copied attaches nothing.
void AttachSourceDocument(DocPrepContext& docPrep);

}  // namespace vlmx
