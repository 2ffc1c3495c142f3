// Appearance streams of form widgets. The printed page already shows a text field's value, so its
// appearance is empty; a check box draws its box, and its cross when on. No font is needed.
#pragma once

#include "platform/pdf/handles.h"

namespace standins::engine {
class PdfObjects;
}

namespace standins::printer {

/// An empty form of the widget's size: what is under it shows through.
pdf::Object EmptyAppearance(const engine::PdfObjects& objects, double width, double height);
/// A check box's /N appearances: << /Yes box-and-cross /Off box >>.
pdf::Object CheckBoxAppearances(const engine::PdfObjects& objects, double size);

}  // namespace standins::printer
