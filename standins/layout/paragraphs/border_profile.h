// The lines a border pattern is made of across its width: where each lies, how it is shaded and
// how it runs along the side. The layout sizes a border by it and the engine draws by it.
#pragma once

#include <vector>

#include "standins/layout/paragraphs/paragraph_properties.h"

namespace standins::layout {

/// How a band is coloured: in the border's colour, or lit or shaded by the side it lies on, as
/// light falling from above the start side would (lit on the top and start, shaded on the others).
enum class BandShade : uint8_t { Plain, Raised, Sunken };

/// How a band runs along the side.
enum class BandStroke : uint8_t { Solid, Dashed, Dotted, DotDash, DotDotDash, Slanted, Wave };

/// One line across a border's width; `from` and `to` are fractions of the width, 0 at the
/// border's outer edge and 1 at the edge towards the text.
struct BorderBand {
  double from = 0, to = 1;
  BandShade shade = BandShade::Plain;
  BandStroke stroke = BandStroke::Solid;
};

/// The lines of `pattern`, outer first, gaps left out.
std::vector<BorderBand> BandsOf(BorderPattern pattern);

/// The width of `pattern` across all its lines and gaps, in widths of the file's line.
double WidthsAcross(BorderPattern pattern);

}  // namespace standins::layout
