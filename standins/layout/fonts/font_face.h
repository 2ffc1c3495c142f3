// One face of a font file, loaded for shaping and measuring.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct hb_font_t;

namespace standins::layout {

/// Vertical metrics of a face, as fractions of the em.
struct FaceMetrics {
  double ascent = 0;   ///< Above the baseline, positive.
  double descent = 0;  ///< Below the baseline, positive.

  /// The single line height: ascent plus descent.
  double LineHeight() const { return ascent + descent; }
};

/// A face of a font file; immutable once loaded, so shaping may share it between threads.
class FontFace {
 public:
  /// Loads face `index` of the file at `path`; null when the file is missing or no font.
  static std::shared_ptr<const FontFace> Load(const std::string& path, uint32_t index);

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  /// The font file, from which the PDF library embeds a subset.
  const std::string& Path() const { return path_; }
  /// The face's index inside a collection file; 0 for a plain file.
  uint32_t Index() const { return index_; }
  /// Design units per em, the scale of the shaper's results.
  uint32_t UnitsPerEm() const { return unitsPerEm_; }
  /// Line metrics as the word processor places lines.
  const FaceMetrics& Metrics() const { return metrics_; }
  /// Whether the face's character map covers `codepoint`.
  bool HasGlyph(char32_t codepoint) const;
  /// The glyph of `codepoint`, or 0 when the face lacks it.
  uint32_t GlyphOf(char32_t codepoint) const;
  /// The advance of `glyph` as a fraction of the em.
  double AdvanceOf(uint32_t glyph) const;
  /// The shaper's font object, sized in design units.
  hb_font_t* ShapingFont() const { return font_; }

 private:
  FontFace(std::string path, uint32_t index, hb_font_t* font);

  std::string path_;
  uint32_t index_;
  hb_font_t* font_;
  uint32_t unitsPerEm_;
  FaceMetrics metrics_;
};

/// A shared, immutable face.
using FaceRef = std::shared_ptr<const FontFace>;

}  // namespace standins::layout
