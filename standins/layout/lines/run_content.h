// What a run shows, cluster by cluster: the story positions, the text and the glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "standins/layout/lines/advance_list.h"
#include "standins/layout/position.h"
#include "standins/layout/shaping/shaped_paragraph.h"

namespace standins::layout {

/// A cluster of a run: story positions, the text it shows and its glyphs.
struct RunCluster {
  Position start = 0;      ///< First story position.
  int32_t length = 0;      ///< Story positions covered.
  int32_t textOffset = 0;  ///< Into the run's text.
  int32_t textLength = 0;
  uint32_t firstGlyph = 0;  ///< Into the run's glyphs.
  uint32_t glyphCount = 0;
  double advance = 0;  ///< Points.
};

/// A cluster as it is added to a run.
struct NewCluster {
  Position start = 0;
  int32_t length = 0;
  std::u16string_view text;
  std::span<const ShapedGlyph> glyphs;  ///< Left to right.
  double advance = 0;                   ///< Points.
  double lastGlyphExtra = 0;            ///< Room that the last glyph takes beyond its own advance.
};

/// The clusters of a run, left to right, with their text in logical order and their glyphs left to
/// right. Most runs are plain text: one character, one story position and one glyph as wide as
/// its cluster, each cluster at the position after the one before. Such a run keeps per cluster
/// only its character, its advance and its glyph id; any other run lists its clusters and keeps
/// an advance per glyph. Offsets and small capitals are kept only where a glyph has them.
class RunContent {
 public:
  RunContent() = default;
  RunContent(const RunContent& other);
  RunContent(RunContent&&) noexcept = default;
  RunContent& operator=(const RunContent& other);
  RunContent& operator=(RunContent&&) noexcept = default;
  ~RunContent();

  size_t ClusterCount() const { return Listed() ? details_->clusters.size() : advances_.Size(); }
  bool Empty() const { return ClusterCount() == 0; }
  RunCluster Cluster(size_t index) const {
    if (Listed()) return details_->clusters[index];
    const int32_t at = static_cast<int32_t>(index);
    return RunCluster{firstStart_ + at, 1, at, 1, static_cast<uint32_t>(index), 1, advances_.At(index)};
  }
  Position ClusterStart(size_t index) const {
    return Listed() ? details_->clusters[index].start : firstStart_ + static_cast<Position>(index);
  }
  double ClusterAdvance(size_t index) const {
    return Listed() ? details_->clusters[index].advance : advances_.At(index);
  }
  /// The cluster of plain text that starts at story position `position`, when every cluster is
  /// plain text one position after the one before; none otherwise, or for a position outside.
  std::optional<size_t> PlainClusterAt(Position position) const {
    if (Listed() || position < firstStart_ || position - firstStart_ >= static_cast<Position>(ClusterCount()))
      return std::nullopt;
    return static_cast<size_t>(position - firstStart_);
  }
  /// `left` with the advances of the first `count` clusters added to it one after the other.
  double AdvancedFrom(double left, size_t count) const {
    for (size_t c = 0; c < count; ++c) left += ClusterAdvance(c);
    return left;
  }
  /// Empty once the text was let go.
  std::u16string_view ClusterText(size_t index) const {
    if (textReleased_) return {};
    if (!Listed()) return std::u16string_view(text_).substr(index, 1);
    const RunCluster& cluster = details_->clusters[index];
    return std::u16string_view(text_).substr(cluster.textOffset, cluster.textLength);
  }
  /// The text of the clusters, in logical order; empty once it was let go.
  const std::u16string& Text() const { return text_; }

  /// Glyphs held: none once they were let go.
  size_t GlyphCount() const { return glyphIds_.size(); }
  ShapedGlyph Glyph(size_t index) const {
    ShapedGlyph glyph{.id = glyphIds_[index], .advance = advances_.At(index)};
    if (details_ != nullptr) AddDetails(glyph, index);
    return glyph;
  }

  /// Adds a cluster after the last one in logical order; a right-to-left run is put left to
  /// right by `PutRightToLeft` once it is whole.
  void Append(const NewCluster& cluster) {
    if (!AppendPlain(cluster)) AppendAny(cluster);
  }
  /// Reverses the order of the clusters, each keeping its glyphs in their order.
  void PutRightToLeft();
  /// Widens glyph `index` by `extra` points; its cluster keeps its advance.
  void WidenGlyph(size_t index, double extra);
  /// Moves every cluster's start to `shift(start)`.
  template <typename Shift>
  void ShiftStarts(const Shift& shift);
  /// Frees the glyphs; clusters, text and advances stay.
  void ReleaseGlyphs();
  /// Frees the text; clusters, their extents and advances stay. Clusters added later keep none.
  void ReleaseText();
  void ShrinkToFit();

  /// Clusters [from, to) as content of their own; `rightToLeft` for content of such a run.
  RunContent Slice(size_t from, size_t to, bool rightToLeft) const;
  /// The clusters of `left` and then those of `right`, which lies just after it on the line.
  static RunContent Joined(const RunContent& left, const RunContent& right, bool rightToLeft);

 private:
  /// A glyph's shift from its place, in points, positive upwards.
  struct GlyphOffset {
    float x = 0;
    float y = 0;
  };
  /// What a run beyond plain text keeps.
  struct Details {
    bool listed = false;               ///< The clusters are listed, the advances are per glyph.
    std::vector<RunCluster> clusters;  ///< When listed.
    std::vector<GlyphOffset> offsets;  ///< Per glyph, or empty when all are zero.
    std::vector<bool> smallCapitals;   ///< Per glyph, or empty when there are none.
  };

  bool Listed() const { return details_ != nullptr && details_->listed; }
  bool AppendPlain(const NewCluster& cluster);
  void AppendAny(const NewCluster& cluster);
  void AddDetails(ShapedGlyph& glyph, size_t index) const;
  bool FitsPlainText(Position start, int32_t length, size_t textLength, uint32_t glyphCount) const;
  void AddShape(Position start, int32_t length, std::u16string_view text, uint32_t glyphCount, double advance,
                bool glyphFitsCluster);
  void AddGlyph(const ShapedGlyph& glyph);
  void NoteGlyphDetails(const ShapedGlyph& glyph, size_t index);
  void ListClusters();
  Details& EnsureDetails();
  void AppendCopyOf(const RunContent& source, size_t index, std::vector<ShapedGlyph>& scratch);
  void AppendInLogicalOrder(const RunContent& source, size_t from, size_t to, bool rightToLeft,
                            std::vector<ShapedGlyph>& scratch);

  std::u16string text_;
  /// Per cluster for plain text, where each glyph is as wide as its cluster; else per glyph.
  AdvanceList advances_;
  /// Left to right; ids of sfnt faces are 16-bit.
  std::vector<uint16_t> glyphIds_;
  std::unique_ptr<Details> details_;
  Position firstStart_ = 0;  ///< Plain text: the story position of the first cluster.
  bool glyphsReleased_ = false;
  bool textReleased_ = false;
};

// The common case, kept short: a character of plain text with its one plain glyph.
inline bool RunContent::AppendPlain(const NewCluster& cluster) {
  if (details_ != nullptr || glyphsReleased_ || cluster.glyphs.size() != 1 || cluster.length != 1 ||
      cluster.text.size() != 1)
    return false;
  const ShapedGlyph& glyph = cluster.glyphs.front();
  const bool plainGlyph = !glyph.smallCapital && glyph.xOffset == 0 && glyph.yOffset == 0;
  const bool next = Empty() || cluster.start == firstStart_ + static_cast<Position>(ClusterCount());
  if (!plainGlyph || !next || glyph.advance + cluster.lastGlyphExtra != cluster.advance) return false;
  if (Empty()) firstStart_ = cluster.start;
  text_.push_back(cluster.text.front());
  advances_.PushBack(cluster.advance);
  glyphIds_.push_back(static_cast<uint16_t>(glyph.id));
  return true;
}

template <typename Shift>
void RunContent::ShiftStarts(const Shift& shift) {
  if (!Listed()) {
    const Position first = shift(firstStart_);
    bool inStep = true;
    for (size_t i = 1; i < ClusterCount() && inStep; ++i)
      inStep = shift(ClusterStart(i)) == first + static_cast<Position>(i);
    if (inStep) {
      firstStart_ = first;
      return;
    }
    ListClusters();
  }
  for (RunCluster& cluster : details_->clusters) cluster.start = shift(cluster.start);
}

}  // namespace standins::layout
