// The two page decorations that the capture after the first print records for the page tagging:
// the watermark of the document's first section and the size of a visible page background.
#pragma once

#include <cstddef>

namespace vlmx {

/// The one watermark of the document: a picture watermark fills width, height and area
/// percent; a text watermark fills rotation, transparency and glyph count. The other fields
/// stay 0.
struct WatermarkInfo {
  float width = 0.0f;         ///< Shape width in points (picture).
  float height = 0.0f;        ///< Shape height in points (picture).
  float areaPercent = 0.0f;   ///< Share of the page the picture covers, in percent.
  float rotation = 0.0f;      ///< Degrees (text).
  float transparency = 0.0f;  ///< Fill transparency 0..1 (text); 0 prints its glyphs as paths.
  size_t glyphCount = 0;      ///< Characters of the text that are not spaces or tabs; 0: picture.
};

/// The page size of a document whose page background is visible; only its presence matters to
/// the artifact tagging.
struct PageBackgroundInfo {
  float pageWidth = 0.0f;   ///< Points.
  float pageHeight = 0.0f;  ///< Points.
};

}  // namespace vlmx
