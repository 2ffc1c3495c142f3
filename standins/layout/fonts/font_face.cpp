/*
 * Loads one face of a font file through HarfBuzz and measures it in fractions of the em. Load
 * opens the file, checks the index and hands a font object to the private constructor, which sets
 * the scale to design units before measuring, because metrics and advances are divided by
 * unitsPerEm_. The FontFace owns that font object from then on and releases it in its destructor.
 */
#include "standins/layout/fonts/font_face.h"

#include <hb-ot.h>
#include <hb.h>
#include <algorithm>

namespace standins::layout {
namespace {

// A metric that the font lacks counts as 0.
hb_position_t MetricOf(hb_font_t* font, hb_ot_metrics_tag_t tag) {
  hb_position_t value = 0;
  hb_ot_metrics_get_position(font, tag, &value);
  return value;
}

// Lines are as tall as the Windows metrics, or as the typographic ascent, descent and gap when
// those are taller; this is how the documents' own fonts set single spacing.
FaceMetrics MeasureFace(hb_font_t* font, uint32_t unitsPerEm) {
  const double em = unitsPerEm;
  const double winAscent = MetricOf(font, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT);
  const double winDescent = MetricOf(font, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT);
  const double ascender = MetricOf(font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER);
  // Fonts store the descender as a negative height, so it is negated to compare with the Windows
  // descent.
  const double descender = -MetricOf(font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER);
  const double gap = std::max(0, MetricOf(font, HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP));
  FaceMetrics metrics;
  metrics.ascent = std::max(winAscent, ascender) / em;
  metrics.descent = std::max(winDescent, descender) / em;
  const double typographic = (ascender + descender + gap) / em;
  // The shortfall goes above the baseline: at 1000 units per em, Windows 900/200 and typographic
  // 800/200 with a gap of 300 give 1.3 against 1.1, so the ascent grows from 0.9 to 1.1.
  if (typographic > metrics.LineHeight()) metrics.ascent += typographic - metrics.LineHeight();
  if (metrics.LineHeight() <= 0) metrics = FaceMetrics{0.8, 0.2};
  return metrics;
}

}  // namespace

std::shared_ptr<const FontFace> FontFace::Load(const std::string& path, uint32_t index) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (blob == nullptr) return nullptr;
  const unsigned faceCount = hb_face_count(blob);
  // A file that is no font has a count of 0, so even index 0 is refused here.
  if (index >= faceCount) {
    hb_blob_destroy(blob);
    return nullptr;
  }
  hb_face_t* face = hb_face_create(blob, index);
  // The face holds its own reference to the blob, as the font does to the face, so dropping ours
  // leaves the font as the one owner.
  hb_blob_destroy(blob);
  hb_font_t* font = hb_font_create(face);
  hb_face_destroy(face);
  return std::shared_ptr<const FontFace>(new FontFace(path, index, font));
}

FontFace::FontFace(std::string path, uint32_t index, hb_font_t* font)
    : path_(std::move(path)), index_(index), font_(font) {
  unitsPerEm_ = std::max(1u, hb_face_get_upem(hb_font_get_face(font_)));
  hb_font_set_scale(font_, static_cast<int>(unitsPerEm_), static_cast<int>(unitsPerEm_));
  metrics_ = MeasureFace(font_, unitsPerEm_);
}

FontFace::~FontFace() { hb_font_destroy(font_); }

bool FontFace::HasGlyph(char32_t codepoint) const { return GlyphOf(codepoint) != 0; }

uint32_t FontFace::GlyphOf(char32_t codepoint) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(font_, codepoint, &glyph) ? glyph : 0;
}

double FontFace::AdvanceOf(uint32_t glyph) const {
  return static_cast<double>(hb_font_get_glyph_h_advance(font_, glyph)) / unitsPerEm_;
}

}  // namespace standins::layout
