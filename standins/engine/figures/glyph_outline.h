// The outline of one glyph as PDF path construction operators, for text that is drawn as shapes
// rather than shown through a font (text paths, shadows).
#pragma once

#include <hb.h>

#include <cstdint>
#include <functional>
#include <string>

namespace standins::engine {

/// Appends to `out` the page point, as "x y", of a point of the outline in font units.
using OutlinePlacement = std::function<void(double x, double y, std::string& out)>;

/// The construction operators of `glyph`'s outline in `font`, each point placed by `place`;
/// empty for a glyph without an outline (a space).
std::string GlyphOutline(hb_font_t* font, uint32_t glyph, const OutlinePlacement& place);

}  // namespace standins::engine
