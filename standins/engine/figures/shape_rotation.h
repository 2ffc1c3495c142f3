// How far a shape is turned on the page, as its drawing states it.
#pragma once

namespace standins::document {
class Shape;
}  // namespace standins::document

namespace standins::engine {

/// The clockwise turn of a shape, in degrees: DrawingML's `rot` of the shape's own transform
/// (`a:xfrm`, in 60000ths of a degree) or VML's `rotation` style; 0 when it states none.
double ShapeRotation(const document::Shape& shape);

}  // namespace standins::engine
