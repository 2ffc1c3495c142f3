// The one address a click on a drawing follows, joined from the parts of its click link.
#pragma once

#include <string>

namespace standins::document {

class Shape;

/// The shape's click link as one address: "address#place", or "#place" for a place in the
/// document alone; empty when the shape links nowhere.
std::u16string ClickTarget(const Shape& shape);

}  // namespace standins::document
