// The colour a shape's fill, line or shadow is painted in: its stated or theme colour with the
// modifiers DrawingML applies to it (lumMod, lumOff, shade, tint).
#pragma once

#include <optional>

#include "standins/engine/content/content_stream.h"

namespace standins::document {
struct Theme;
}  // namespace standins::document

namespace standins::word {
struct StatedColor;
}  // namespace standins::word

namespace standins::engine {

/// One paint of a shape: its colour and how opaque it is (1 opaque, 0 invisible).
struct ShapeColor {
  Rgb color;
  double opacity = 1.0;
};

/// The colour as painted; none when it names no colour the theme or the file gives.
std::optional<ShapeColor> PaintColor(const word::StatedColor& stated, const document::Theme& theme);

}  // namespace standins::engine
