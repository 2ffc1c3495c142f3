// Filing the structure elements of Word shapes under the identifiers the scan gave the shapes.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Files a "Figure", "TextBox", "Chart" or "InlineShape" element under its identifier (its /Alt)
/// and under its shape key (the identifier before "#y"), and gives it its shape's own texts.
/// A text box is filed by its frame figure's identifier; the frame of a text box whose key holds
/// "bA" (a border the scan added) leaves the tree. An element whose /Alt is no identifier of the
/// scan (none, a real description, or one registered before) is left alone.
/// Host errors pass to the caller.
void RegisterShapeElement(TaggingContext& context, pdf::Element element, pdf::Atom type);

}  // namespace vlmx
