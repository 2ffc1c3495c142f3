/*
 * Builds a run's clusters in one of two forms. In the plain form a cluster's index gives its
 * start, character and glyph, and one advance serves cluster and glyph alike; in the listed form
 * each cluster has an entry in `details_` and `advances_` goes by glyph. AddShape settles the form
 * before AddGlyph stores a glyph, since AddGlyph depends on it. ListClusters turns plain into
 * listed, and appending never turns it back. Slices and joins are rebuilt by appending in logical
 * order, and right-to-left ones are then turned round.
 */
#include "standins/layout/lines/run_content.h"

#include <algorithm>

namespace standins::layout {

// A unique_ptr cannot be copied, so the copy gets details of its own; a new field has to be added
// to this list too.
RunContent::RunContent(const RunContent& other)
    : text_(other.text_),
      advances_(other.advances_),
      glyphIds_(other.glyphIds_),
      details_(other.details_ ? std::make_unique<Details>(*other.details_) : nullptr),
      firstStart_(other.firstStart_),
      glyphsReleased_(other.glyphsReleased_),
      textReleased_(other.textReleased_) {}

RunContent& RunContent::operator=(const RunContent& other) {
  if (this != &other) *this = RunContent(other);
  return *this;
}

RunContent::~RunContent() = default;

void RunContent::AddDetails(ShapedGlyph& glyph, size_t index) const {
  if (!details_->offsets.empty()) {
    glyph.xOffset = details_->offsets[index].x;
    glyph.yOffset = details_->offsets[index].y;
  }
  if (!details_->smallCapitals.empty()) glyph.smallCapital = details_->smallCapitals[index];
}

void RunContent::AppendAny(const NewCluster& cluster) {
  const uint32_t count = static_cast<uint32_t>(cluster.glyphs.size());
  const double lastAdvance = count > 0 ? cluster.glyphs.back().advance + cluster.lastGlyphExtra : 0;
  // A glyph of 5 points with 2 extra fits a cluster of 7, so a single one may stay plain. The
  // shape goes first, as it notes the glyph count so far as `firstGlyph`.
  AddShape(cluster.start, cluster.length, cluster.text, count, cluster.advance,
           count == 1 && lastAdvance == cluster.advance);
  if (glyphsReleased_) return;
  for (uint32_t g = 0; g < count; ++g) {
    ShapedGlyph glyph = cluster.glyphs[g];
    if (g + 1 == count) glyph.advance = lastAdvance;
    AddGlyph(glyph);
  }
}

bool RunContent::FitsPlainText(Position start, int32_t length, size_t textLength, uint32_t glyphCount) const {
  // Starts are worked out from the index: with `firstStart_` 10 and three clusters, the next has
  // to start at 13, or the run gets listed.
  if (Listed() || length != 1 || textLength != 1 || glyphCount != 1) return false;
  return Empty() || start == firstStart_ + static_cast<Position>(ClusterCount());
}

void RunContent::AddShape(Position start, int32_t length, std::u16string_view text, uint32_t glyphCount,
                          double advance, bool glyphFitsCluster) {
  // Without text, a cluster of one position and one glyph is plain text whatever it showed.
  const size_t textLength = textReleased_ ? 1 : text.size();
  const bool plain =
      (glyphFitsCluster || glyphsReleased_) && FitsPlainText(start, length, textLength, glyphCount);
  if (!plain && !Listed()) ListClusters();
  if (plain) {
    if (Empty()) firstStart_ = start;
    advances_.PushBack(advance);
  } else {
    // Both offsets are the sizes before this cluster's own text and glyphs go in, so those are
    // appended only afterwards.
    details_->clusters.push_back(RunCluster{start, length, static_cast<int32_t>(text_.size()),
                                            static_cast<int32_t>(text.size()),
                                            static_cast<uint32_t>(glyphIds_.size()), glyphCount, advance});
  }
  if (!textReleased_) text_.append(text);
}

void RunContent::AddGlyph(const ShapedGlyph& glyph) {
  const size_t index = glyphIds_.size();
  glyphIds_.push_back(static_cast<uint16_t>(glyph.id));
  // In the plain form AddShape has already stored this advance.
  if (Listed()) advances_.PushBack(glyph.advance);
  NoteGlyphDetails(glyph, index);
}

void RunContent::NoteGlyphDetails(const ShapedGlyph& glyph, size_t index) {
  const bool offset = glyph.xOffset != 0 || glyph.yOffset != 0;
  if (offset || (details_ != nullptr && !details_->offsets.empty())) {
    std::vector<GlyphOffset>& offsets = EnsureDetails().offsets;
    // Fills in zeros for the glyphs before: a first offset at glyph 3 gives four entries. From
    // then on each glyph adds one, so AddDetails can index by glyph.
    offsets.resize(index);
    offsets.push_back({glyph.xOffset, glyph.yOffset});
  }
  if (glyph.smallCapital || (details_ != nullptr && !details_->smallCapitals.empty())) {
    std::vector<bool>& smallCapitals = EnsureDetails().smallCapitals;
    smallCapitals.resize(index);
    smallCapitals.push_back(glyph.smallCapital);
  }
}

// Plain text becomes listed clusters; the advances, one per cluster and glyph, serve as the
// glyphs' own.
void RunContent::ListClusters() {
  Details& details = EnsureDetails();
  if (details.listed) return;
  details.clusters.reserve(ClusterCount() + 1);
  // Cluster(i) has to read the plain form here, so `listed` is set only after the loop.
  for (size_t i = 0; i < advances_.Size(); ++i) details.clusters.push_back(Cluster(i));
  if (glyphsReleased_) advances_.Release();
  details.listed = true;
}

RunContent::Details& RunContent::EnsureDetails() {
  if (details_ == nullptr) details_ = std::make_unique<Details>();
  return *details_;
}

void RunContent::PutRightToLeft() {
  ListClusters();
  std::vector<RunCluster>& clusters = details_->clusters;
  std::reverse(clusters.begin(), clusters.end());
  if (glyphsReleased_) return;
  RunContent regrouped;
  regrouped.glyphIds_.reserve(glyphIds_.size());
  regrouped.advances_.Reserve(glyphIds_.size());
  regrouped.details_ = std::make_unique<Details>();
  // Makes AddGlyph store an advance per glyph; the cluster list of `regrouped` stays empty.
  regrouped.details_->listed = true;
  for (RunCluster& cluster : clusters) {
    const uint32_t first = static_cast<uint32_t>(regrouped.glyphIds_.size());
    for (uint32_t g = 0; g < cluster.glyphCount; ++g) regrouped.AddGlyph(Glyph(cluster.firstGlyph + g));
    // Changed only now, as the loop above reads from the old place. Clusters with glyphs 0-1 and 2
    // become 2 and then 0-1, with first glyphs 0 and 1.
    cluster.firstGlyph = first;
  }
  glyphIds_ = std::move(regrouped.glyphIds_);
  advances_ = std::move(regrouped.advances_);
  details_->offsets = std::move(regrouped.details_->offsets);
  details_->smallCapitals = std::move(regrouped.details_->smallCapitals);
}

void RunContent::WidenGlyph(size_t index, double extra) {
  // Plain text has one advance for cluster and glyph, so widening it there would widen the cluster
  // too.
  ListClusters();
  advances_.Set(index, advances_.At(index) + extra);
}

void RunContent::ReleaseGlyphs() {
  glyphsReleased_ = true;
  std::vector<uint16_t>().swap(glyphIds_);
  // Listed clusters hold their own advances; in plain text these are the clusters' widths and have
  // to stay.
  if (Listed()) advances_.Release();
  if (details_ == nullptr) return;
  std::vector<GlyphOffset>().swap(details_->offsets);
  std::vector<bool>().swap(details_->smallCapitals);
}

void RunContent::ReleaseText() {
  std::u16string().swap(text_);
  textReleased_ = true;
}

void RunContent::ShrinkToFit() {
  text_.shrink_to_fit();
  advances_.ShrinkToFit();
  glyphIds_.shrink_to_fit();
  if (details_ == nullptr) return;
  details_->clusters.shrink_to_fit();
  details_->offsets.shrink_to_fit();
  details_->smallCapitals.shrink_to_fit();
}

void RunContent::AppendCopyOf(const RunContent& source, size_t index, std::vector<ShapedGlyph>& scratch) {
  const RunCluster cluster = source.Cluster(index);
  const std::u16string_view text = source.ClusterText(index);
  if (glyphsReleased_) {
    AddShape(cluster.start, cluster.length, text, cluster.glyphCount, cluster.advance, false);
    return;
  }
  scratch.clear();
  for (uint32_t g = 0; g < cluster.glyphCount; ++g) scratch.push_back(source.Glyph(cluster.firstGlyph + g));
  // The extra is 0, since the last glyph's stored advance already includes it.
  Append(NewCluster{cluster.start, cluster.length, text, scratch, cluster.advance, 0});
}

// Clusters [from, to) of `source`, left to right, are added in logical order.
void RunContent::AppendInLogicalOrder(const RunContent& source, size_t from, size_t to, bool rightToLeft,
                                      std::vector<ShapedGlyph>& scratch) {
  // For [2, 5) right to left this takes 4, 3, 2.
  for (size_t i = from; i < to; ++i) AppendCopyOf(source, rightToLeft ? to - 1 - (i - from) : i, scratch);
}

RunContent RunContent::Slice(size_t from, size_t to, bool rightToLeft) const {
  RunContent part;
  part.glyphsReleased_ = glyphsReleased_;
  part.textReleased_ = textReleased_;
  std::vector<ShapedGlyph> scratch;
  part.AppendInLogicalOrder(*this, from, to, rightToLeft, scratch);
  if (rightToLeft) part.PutRightToLeft();
  return part;
}

RunContent RunContent::Joined(const RunContent& left, const RunContent& right, bool rightToLeft) {
  RunContent joined;
  // Set before appending, which reads both flags. One side without glyphs leaves the whole
  // without, since AppendCopyOf would otherwise read glyphs that are gone.
  joined.glyphsReleased_ = left.glyphsReleased_ || right.glyphsReleased_;
  joined.textReleased_ = left.textReleased_ || right.textReleased_;
  std::vector<ShapedGlyph> scratch;
  // Right to left, the right part comes first in the text.
  const RunContent& first = rightToLeft ? right : left;
  const RunContent& second = rightToLeft ? left : right;
  joined.AppendInLogicalOrder(first, 0, first.ClusterCount(), rightToLeft, scratch);
  joined.AppendInLogicalOrder(second, 0, second.ClusterCount(), rightToLeft, scratch);
  if (rightToLeft) joined.PutRightToLeft();
  return joined;
}

}  // namespace standins::layout
