// Where the glyphs of a text run go: its advance, its quads and boxes, and its text.
#pragma once

#include <string>
#include <vector>

#include "standins/pdflib/content/geometry.h"
#include "standins/pdflib/content/page_object.h"

namespace standins::pdflib {

struct FontMetrics;

/// How far a run moves the text matrix, in unscaled text space.
double RunAdvance(const FontMetrics& metrics, const TextRun& run);
/// The quad of a run in user space, from the font's ascent and descent and the run's advance.
Quad RunQuad(const FontMetrics& metrics, const TextRun& run);
/// The quad of each code of a run, in order.
std::vector<Quad> CodeQuads(const FontMetrics& metrics, const TextRun& run);
/// The number of codes (characters) that a run shows.
int32_t RunCodeCount(const FontMetrics& metrics, const TextRun& run);

}  // namespace standins::pdflib
