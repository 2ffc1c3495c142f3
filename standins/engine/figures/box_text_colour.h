// The colour of a text box's text where its runs state none.
#pragma once

#include <optional>

#include "standins/engine/content/content_stream.h"

namespace standins::document {
class Shape;
struct Theme;
}  // namespace standins::document

namespace standins::engine {

/// The colour of the automatic text in `shape`'s text box: its style's font colour, else white
/// where the box's solid fill, laid over the white page, is dark (the rule for automatic text on
/// dark shading); none where the text stays black.
std::optional<Rgb> BoxTextColorOf(const document::Shape& shape, const document::Theme& theme);

}  // namespace standins::engine
