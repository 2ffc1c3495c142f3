// Pictures and shapes of the document model as the layout places them.
#pragma once

#include <cstdint>

#include "standins/layout/floats/float_object.h"
#include "standins/layout/lines/inline_item.h"

namespace standins::document {
class Shape;
}

namespace standins::layout {

struct ReadingState;

/// Points of a length in EMU.
double PointsOfEmu(int64_t emu);
/// The id that the layout's fragments give `shape` (`FloatFragment::id`, `InlineObject::id`).
int32_t IdOf(const document::Shape& shape);

/// Whether the engine can draw `shape`; charts, diagrams and embedded objects keep only a frame.
bool Drawable(const document::Shape& shape);
/// An inline shape's frame.
InlineObject InlineObjectOf(const document::Shape& shape);
/// A floating shape anchored at `anchor`.
FloatObject FloatOf(ReadingState& state, const document::Shape& shape, Position anchor);

}  // namespace standins::layout
