// Text boxes that stand alone on their horizontal band of a page are laid out as blocks in the
// dynamic view, and the not rasterised ones lose a figure that only draws their frame.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

struct CIncorrectTagFixer;

/// Styles the fixer's page text boxes (in reading order): one that shares its band with neither
/// neighbour gets a left margin that keeps its place as a share of the page width, "display"
/// "block", "clear" "both" and a bottom margin. Every error ends it quietly.
void StyleStandaloneTextBoxes(CIncorrectTagFixer& fixer);

/// Takes the text box's frame figure (or the text box itself when it has no figure) out of the
/// tree when its only kid is marked content that draws nothing but paths. Every error ends it
/// quietly.
void RemovePathOnlyFigure(pdf::Element textBox);

}  // namespace vlmx
