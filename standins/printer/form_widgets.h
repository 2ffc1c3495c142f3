// The widgets of a printed copy: each form field of the document becomes a fillable field where
// its text was printed, and the catalog gets the interactive form that lists them.
#pragma once

#include "platform/pdf/handles.h"

namespace standins::document {
class Document;
}
namespace standins::layout {
class DocumentLayout;
}

namespace standins::printer {

/// Adds a widget per form field of the main text to the printed document's pages (paired with
/// the layout's pages by index) and the catalog's "AcroForm"; nothing for a document without
/// form fields.
void AddFormWidgets(pdf::Document printed, const document::Document& model, layout::DocumentLayout& layout);

}  // namespace standins::printer
