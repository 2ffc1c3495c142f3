// "C" marker runs at the start and end of the text each Word comment is about, so that the
// printed PDF shows a comment's scope.
#pragma once

namespace vlmx {

class DocPrepContext;

/// Marks the scope of every comment of the context's document. A scope over several paragraphs
/// is marked from the start of its first paragraph; a scope that ends with a paragraph mark gets
/// no closing marker. A cancel sets g_nLastError to -2; Word's failures throw com::Error.
void MarkCommentScopes(DocPrepContext& context);

}  // namespace vlmx
