#include "standins/engine/pages/shown_spans.h"

#include "standins/engine/fonts/font_catalog.h"
#include "standins/layout/shaping/text_style.h"

namespace standins::engine {
namespace {

/// The glyph a face shows for a character it lacks.
constexpr uint32_t kNotdefGlyph = 0;
/// Text-space thousandths per unit of the font size.
constexpr double kThousandths = 1000.0;

double SizeOf(bool smallCapitals, double size) {
  return smallCapitals ? size * layout::kSmallCapitalRatio : size;
}

}  // namespace

std::vector<ShownSpan> ShownSpansOf(const FontCatalog& fonts, const layout::GlyphRun& run, size_t first,
                                    size_t end, double x, double size, double scale) {
  std::vector<ShownSpan> spans;
  const RecordedGlyphs* recorded = nullptr;
  double at = x;
  for (size_t c = first; c < end; ++c) {
    const layout::RunCluster cluster = run.content.Cluster(c);
    for (uint32_t g = 0; g < cluster.glyphCount; ++g) {
      const layout::ShapedGlyph glyph = run.content.Glyph(cluster.firstGlyph + g);
      if (spans.empty() || spans.back().smallCapitals != glyph.smallCapital) {
        spans.push_back({glyph.smallCapital, SizeOf(glyph.smallCapital, size), at, {}});
        // Most clusters show one glyph each: room for the rest of them spares the growing.
        spans.back().codes.reserve(end - c);
        recorded = nullptr;
      }
      ShownSpan& span = spans.back();
      const double advance = glyph.advance / (span.size * scale) * kThousandths;
      at += glyph.advance;
      if (glyph.id == kNotdefGlyph) {
        if (span.codes.empty())
          span.x += glyph.advance;
        else
          span.codes.back().extra += advance;
        continue;
      }
      if (recorded == nullptr) recorded = &fonts.GlyphsOf(run.face.get(), glyph.smallCapital);
      span.codes.push_back({glyph.id, advance - recorded->WidthOf(glyph.id)});
    }
  }
  return spans;
}

}  // namespace standins::engine
