#include "standins/engine/pages/text_shadow.h"

#include "standins/engine/figures/glyph_outline.h"
#include "standins/layout/fonts/font_face.h"
#include "standins/layout/shaping/text_style.h"

namespace standins::engine {
namespace {

/// The glyph a face shows for a character it lacks; it draws nothing.
constexpr uint32_t kNotdefGlyph = 0;

}  // namespace

std::string ShadowOutline(const layout::GlyphRun& run, size_t first, size_t end,
                          const GlyphSetting& setting) {
  std::string path;
  if (!run.face) return path;
  const double offset = setting.size * kShadowOffset;
  double pen = setting.x + offset;
  const double baseline = setting.baseline - offset;
  double pointsPerUnit = 0;
  const OutlinePlacement place = [&](double x, double y, std::string& out) {
    out += NumberText(pen + (x * setting.scale + y * setting.slant) * pointsPerUnit) + " " +
           NumberText(baseline + y * pointsPerUnit);
  };
  for (size_t c = first; c < end; ++c) {
    const layout::RunCluster cluster = run.content.Cluster(c);
    for (uint32_t g = 0; g < cluster.glyphCount; ++g) {
      const layout::ShapedGlyph glyph = run.content.Glyph(cluster.firstGlyph + g);
      const double size = glyph.smallCapital ? setting.size * layout::kSmallCapitalRatio : setting.size;
      pointsPerUnit = size / run.face->UnitsPerEm();
      if (glyph.id != kNotdefGlyph) path += GlyphOutline(run.face->ShapingFont(), glyph.id, place);
      pen += glyph.advance;
    }
  }
  return path;
}

}  // namespace standins::engine
