// Where a floating table asks to stand, as the layout places it.
#pragma once

#include <optional>

#include "standins/document/model/table.h"
#include "standins/layout/floats/float_object.h"

namespace standins::layout {

/// The placement of a floating table, its size left for the layout to measure; none for a table
/// in the text's flow.
std::optional<FloatObject> TablePlacementOf(const document::TableProperties& properties);

}  // namespace standins::layout
