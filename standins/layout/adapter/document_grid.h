// The document grid of a section, given to the paragraphs whose lines keep to it.
#pragma once

#include <vector>

#include "standins/document/model/section.h"
#include "standins/layout/adapter/properties_pool.h"
#include "standins/layout/input/block.h"

namespace standins::layout {

/// Points between the grid lines of `grid`, or 0 where its type keeps lines off the grid.
double LinePitchOf(const document::DocumentGrid& grid);

/// Gives every paragraph of `blocks`, those in table cells too, the grid pitch `pitch`; the
/// properties that change are shared through `pool`.
void PutOnGrid(std::vector<Block>& blocks, double pitch, PropertiesPool& pool);

}  // namespace standins::layout
