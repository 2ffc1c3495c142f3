// The request state that the print route's page steps read: the conversion context and its
// document-preparation context, both required while a page is tagged.
#pragma once

namespace vlmx {

class CConversionContext;
class DocPrepContext;

/// The current request; E_POINTER when there is none.
CConversionContext& PrintRequest();
/// The request's document-preparation context; E_POINTER when there is none.
DocPrepContext& PrintPreparation();

}  // namespace vlmx
