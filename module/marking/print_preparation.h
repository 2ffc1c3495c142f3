// The print route's preparation of the Word document before its first print: the preparation
// context, then either the full marking (tagging on) or the marks that links and bookmarks need.
#pragma once

namespace vlmx {

class CConversionContext;

/// Makes the request's print-route preparation context over its Word document and marks the
/// document. A cancel at one of the pass's progress reports sets g_nLastError to -2 and ends it.
/// Screen updating and, with tagging off, revision tracking are put back on every way out; Word's
/// failures outside the steps that pass over them throw com::Error.
void PrepareDocumentBeforePrint(CConversionContext& context);

}  // namespace vlmx
