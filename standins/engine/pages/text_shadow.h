// A character shadow: Word draws a grey copy of the glyphs a little below and to the right of
// them. The copy is drawn as outlines, not as text, so the page's text is not doubled.
#pragma once

#include <cstddef>
#include <string>

#include "standins/engine/content/content_stream.h"
#include "standins/layout/lines/glyph_run.h"

namespace standins::engine {

/// The shadow's grey.
inline constexpr Rgb kShadowGrey{0.6, 0.6, 0.6};
/// How far the shadow lies down and to the right, as a fraction of the font size.
inline constexpr double kShadowOffset = 0.05;

/// Where and how the glyphs of a stretch of a run are set.
struct GlyphSetting {
  double x = 0;         ///< The pen's start, in PDF points.
  double baseline = 0;  ///< In PDF points, upwards.
  double size = 0;      ///< The run's full size, in points.
  double scale = 1;     ///< Horizontal scale.
  double slant = 0;     ///< The skew of a synthetic italic.
};

/// The path construction operators of the shadow of clusters [first, end) of `run`; empty when
/// no glyph has an outline.
std::string ShadowOutline(const layout::GlyphRun& run, size_t first, size_t end, const GlyphSetting& setting);

}  // namespace standins::engine
