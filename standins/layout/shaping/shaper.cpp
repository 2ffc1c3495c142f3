/*
 * Runs one piece of text through HarfBuzz and turns the glyphs into clusters and a segment
 * measured in points. The glyphs come back in visual order, are grouped by cluster value, put in
 * logical order and then scaled to the style. Clusters go to the caller's list while their glyphs
 * gather in the segment, tied together by the segment index and the first glyph's position.
 */
#include "standins/layout/shaping/shaper.h"

#include <hb.h>
#include <algorithm>
#include <array>
#include <memory>

namespace standins::layout {
namespace {

struct BufferDeleter {
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// Each thread keeps one buffer, so shaping threads share nothing here. The reset also clears the
// direction and script of the previous piece; glyph arrays read from the buffer do not outlive the
// next call.
hb_buffer_t* ReusableBuffer() {
  thread_local std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
  hb_buffer_reset(buffer.get());
  return buffer.get();
}

// The value 0 is passed explicitly because HarfBuzz applies kerning and standard ligatures by
// default.
hb_feature_t Feature(const char* tag, bool on) {
  return hb_feature_t{hb_tag_from_string(tag, -1), on ? 1u : 0u, HB_FEATURE_GLOBAL_START,
                      HB_FEATURE_GLOBAL_END};
}

// Kerning and ligatures are off unless the style asks for them, as the documents' own word
// processor sets text; letter spacing also breaks ligatures apart.
std::array<hb_feature_t, 4> FeaturesFor(const TextStyle& style) {
  const bool ligatures = style.ligatures && style.letterSpacing == 0;
  return {Feature("kern", style.kerning), Feature("liga", ligatures), Feature("clig", ligatures),
          Feature("dlig", false)};
}

bool IsSpaceCluster(const ParagraphText& text, int32_t start, int32_t length) {
  for (int32_t i = start; i < start + length; ++i) {
    if (text.units[i] != u' ' && text.units[i] != u'\u3000') return false;
  }
  // An empty range is not a space, although the loop finds nothing against it.
  return length > 0;
}

// A group of glyphs that belong to one cluster, in the buffer's (visual) order.
struct GlyphGroup {
  uint32_t cluster;
  uint32_t first;
  uint32_t count;
};

// Glyphs of one cluster must be adjacent. Right to left, cluster values 7, 5, 5, 4 make the groups
// 7, 5, 4, which are reversed to 4, 5, 7; the two glyphs of 5 keep their visual order within the
// group.
std::vector<GlyphGroup> GroupByCluster(const hb_glyph_info_t* infos, unsigned count, bool rightToLeft) {
  std::vector<GlyphGroup> groups;
  for (unsigned i = 0; i < count; ++i) {
    if (!groups.empty() && groups.back().cluster == infos[i].cluster) {
      ++groups.back().count;
      continue;
    }
    groups.push_back({infos[i].cluster, i, 1});
  }
  if (rightToLeft) std::reverse(groups.begin(), groups.end());
  return groups;
}

// Shapes a single piece: Run moves the segment out, so an object serves for one call. It holds
// references to the text, piece and style, which must outlive it.
class PieceShaper {
 public:
  PieceShaper(const ParagraphText& text, const TextPiece& piece, const TextStyle& style, int32_t segmentIndex)
      : text_(text), piece_(piece), style_(style), segmentIndex_(segmentIndex) {
    segment_.item = piece.item;
    segment_.face = piece.face;
    segment_.level = piece.level;
    segment_.fontSize = style.EffectiveSize();
    segment_.baselineShift = style.BaselineShift();
  }

  ShapedSegment Run(std::vector<ShapedCluster>& clusters) {
    // Must come before any use of Scale or the shaping font, which both go through the face.
    if (piece_.face.face == nullptr) {
      AddUnshaped(clusters);
      return std::move(segment_);
    }
    hb_buffer_t* buffer = ReusableBuffer();
    // The whole text is passed with the piece as a range in it, so HarfBuzz's cluster values are
    // units of the paragraph text and serve directly as textStart.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text_.units.data()),
                        static_cast<int>(text_.units.size()), static_cast<unsigned>(piece_.start),
                        piece_.end - piece_.start);
    hb_buffer_set_direction(buffer, RightToLeft() ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Guessing fills in only what is still unset: the direction from the bidi level stands, and
    // the script is taken from the text just added.
    hb_buffer_guess_segment_properties(buffer);
    const auto features = FeaturesFor(style_);
    hb_shape(piece_.face.face->ShapingFont(), buffer, features.data(), features.size());
    Collect(buffer, clusters);
    return std::move(segment_);
  }

 private:
  // Odd bidi levels run right to left.
  bool RightToLeft() const { return piece_.level % 2 == 1; }

  // Points per font unit: at size 12 with 1000 units per em, an advance of 500 becomes 6 points.
  double Scale() const { return segment_.fontSize / piece_.face.face->UnitsPerEm(); }

  void Collect(hb_buffer_t* buffer, std::vector<ShapedCluster>& clusters) {
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const std::vector<GlyphGroup> groups = GroupByCluster(infos, count, RightToLeft());
    for (size_t g = 0; g < groups.size(); ++g) {
      const int32_t start = static_cast<int32_t>(groups[g].cluster);
      // A cluster reaches to the start of the next one, which is why the groups must be in logical
      // order. Starts 4, 5, 7 in a piece ending at 9 give lengths 1, 2, 2.
      const int32_t end = g + 1 < groups.size() ? static_cast<int32_t>(groups[g + 1].cluster) : piece_.end;
      AddCluster(clusters, start, end - start, infos + groups[g].first, positions + groups[g].first,
                 groups[g].count);
    }
  }

  void AddCluster(std::vector<ShapedCluster>& clusters, int32_t start, int32_t length,
                  const hb_glyph_info_t* infos, const hb_glyph_position_t* positions, uint32_t count) {
    // Made before the glyphs are appended, since firstGlyph is the segment's glyph count at this
    // moment.
    ShapedCluster cluster = ClusterAt(start, length);
    const bool smallCapital = IsSmallCapital(start, length);
    const double size = smallCapital ? kSmallCapitalRatio : 1.0;
    // The horizontal scale stretches advances and x offsets only; y offsets leave it out, so marks
    // keep their height.
    const double scale = Scale() * size * style_.horizontalScale;
    for (uint32_t i = 0; i < count; ++i) {
      ShapedGlyph glyph{.id = infos[i].codepoint,
                        .smallCapital = smallCapital,
                        .advance = positions[i].x_advance * scale,
                        .xOffset = static_cast<float>(positions[i].x_offset * scale),
                        .yOffset = static_cast<float>(positions[i].y_offset * Scale() * size)};
      cluster.advance += glyph.advance;
      segment_.glyphs.push_back(glyph);
    }
    cluster.glyphCount = count;
    // Needs the cluster's glyphs already in the segment and must precede the push, which copies
    // the cluster.
    AddLetterSpacing(cluster);
    clusters.push_back(cluster);
  }

  // A small-caps cluster whose letters were put in capitals for shaping is drawn small.
  bool IsSmallCapital(int32_t start, int32_t length) const {
    if (!style_.smallCaps) return false;
    for (int32_t i = start; i < start + length; ++i) {
      // One unit that differs from what was written makes the whole cluster small, as its glyphs
      // share one size.
      if (text_.units[i] != text_.written[i]) return true;
    }
    return false;
  }

  ShapedCluster ClusterAt(int32_t start, int32_t length) const {
    ShapedCluster cluster;
    cluster.textStart = start;
    cluster.textLength = length;
    cluster.segment = segmentIndex_;
    cluster.firstGlyph = static_cast<uint32_t>(segment_.glyphs.size());
    cluster.kind = IsSpaceCluster(text_, start, length) ? ClusterKind::Space : ClusterKind::Glyphs;
    return cluster;
  }

  void AddLetterSpacing(ShapedCluster& cluster) {
    // A cluster without glyphs must stop here, or back() would reach a glyph of an earlier cluster
    // or an empty list.
    if (style_.letterSpacing == 0 || cluster.glyphCount == 0) return;
    // Spacing is added once per cluster, on its last glyph, so the glyph advances still sum to the
    // cluster's. Advances 6 and 0 with spacing 1.5 become 6 and 1.5, and the cluster 7.5.
    segment_.glyphs.back().advance += style_.letterSpacing;
    cluster.advance += style_.letterSpacing;
  }

  // Without any installed face the text keeps its clusters, so nothing is lost, at no width.
  void AddUnshaped(std::vector<ShapedCluster>& clusters) {
    // Each unit becomes a cluster with no glyphs and advance 0, so the clusters still cover the
    // text.
    for (int32_t at = piece_.start; at < piece_.end; ++at) clusters.push_back(ClusterAt(at, 1));
  }

  const ParagraphText& text_;
  const TextPiece& piece_;
  const TextStyle& style_;
  int32_t segmentIndex_;
  ShapedSegment segment_;
};

}  // namespace

ShapedSegment ShapePiece(const ParagraphText& text, const TextPiece& piece, const TextStyle& style,
                         int32_t segmentIndex, std::vector<ShapedCluster>& clusters) {
  return PieceShaper(text, piece, style, segmentIndex).Run(clusters);
}

}  // namespace standins::layout
