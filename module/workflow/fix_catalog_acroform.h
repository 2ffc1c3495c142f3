// The printed copy's annotations and interactive form, taken over into the engine's output.
#pragma once

#include <string>

namespace vlmx {

/// Copies every page's annotations (page i of the printed copy onto page i of the context's
/// output document, after the annotations there) and the catalog's "AcroForm" from the PDF at
/// `printedPdfPath`. The form's fields that are widgets taken over with the pages refer to those
/// copies, so that the form and the pages share one widget each. Any failure ends the step and
/// is swallowed; what was copied stays, and the output is saved as usual.
void FixCatalogAcroForm(std::u16string printedPdfPath);

}  // namespace vlmx
