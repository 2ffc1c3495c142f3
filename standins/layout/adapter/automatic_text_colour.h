// Text in the automatic colour is drawn white where the fill behind it is dark, as Word shows it.
#pragma once

#include <vector>

#include "standins/layout/input/block.h"

namespace standins::layout {

/// Whether automatic text on `fill` is drawn white: the fill's luma is below the middle.
bool IsDarkFill(Color fill);

/// Turns the automatic-colour text of `blocks` white where it lies on a dark fill: the run's own
/// highlight, else its paragraph's shading, else `fill` (a cell's shading; automatic for none).
void ContrastAutomaticText(std::vector<Block>& blocks, Color fill);
/// The same for one paragraph.
void ContrastAutomaticText(ParagraphBlock& paragraph, Color fill);

}  // namespace standins::layout
