// A run's content reads back every cluster and glyph exactly as it was added, whichever way it
// keeps them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standins/layout/lines/glyph_run.h"
#include "standins/layout/lines/run_content.h"

namespace {

using namespace standins::layout;

/// A cluster to add, with its glyphs.
struct Spec {
  Position start;
  int32_t length;
  std::u16string text;
  std::vector<ShapedGlyph> glyphs;
  // Kept apart from the glyphs' own advances, since the two can differ: one run below has a glyph
  // of 2.75 in a cluster of 2.75 + 0.1.
  double advance;
};

ShapedGlyph G(uint32_t id, double advance) { return ShapedGlyph{.id = id, .advance = advance}; }

// The last field given to NewCluster is the room added to the cluster's last glyph. It stays 0
// here, so that each glyph's advance must read back just as the spec has it.
RunContent Build(const std::vector<Spec>& specs) {
  RunContent content;
  for (const Spec& spec : specs)
    content.Append(NewCluster{spec.start, spec.length, spec.text, spec.glyphs, spec.advance, 0});
  return content;
}

// What the content must read back: every cluster, glyph and character in the order added.
void ExpectReadsBack(const RunContent& content, const std::vector<Spec>& specs) {
  // The loop below asks for clusters by index, so a wrong count has to end the check here.
  ASSERT_EQ(content.ClusterCount(), specs.size());
  std::u16string text;
  uint32_t glyph = 0;
  for (size_t c = 0; c < specs.size(); ++c) {
    const Spec& spec = specs[c];
    const RunCluster cluster = content.Cluster(c);
    EXPECT_EQ(cluster.start, spec.start) << c;
    EXPECT_EQ(content.ClusterStart(c), spec.start) << c;
    EXPECT_EQ(cluster.length, spec.length) << c;
    // Advances are compared for exact equality, so content that rounded 0.1 to a float would fail.
    EXPECT_EQ(cluster.advance, spec.advance) << c;
    EXPECT_EQ(content.ClusterAdvance(c), spec.advance) << c;
    EXPECT_EQ(content.ClusterText(c), spec.text) << c;
    // The first glyph's index is the number of glyphs in the clusters before. In the run "ek" the
    // "e" has two glyphs, so "k" must start at glyph 2.
    EXPECT_EQ(cluster.firstGlyph, glyph) << c;
    // The glyph index runs on from cluster to cluster, so one wrong count would make each later
    // comparison look at the wrong glyph.
    ASSERT_EQ(cluster.glyphCount, spec.glyphs.size()) << c;
    for (const ShapedGlyph& expected : spec.glyphs) {
      const ShapedGlyph actual = content.Glyph(glyph++);
      EXPECT_EQ(actual.id, expected.id);
      EXPECT_EQ(actual.advance, expected.advance);
      EXPECT_EQ(actual.xOffset, expected.xOffset);
      EXPECT_EQ(actual.yOffset, expected.yOffset);
      EXPECT_EQ(actual.smallCapital, expected.smallCapital);
    }
    text += spec.text;
  }
  EXPECT_EQ(content.GlyphCount(), glyph);
  EXPECT_EQ(content.Text(), text);
}

// Both offsets have an exact float form, so they can be compared for equality after being stored.
ShapedGlyph Marked(ShapedGlyph glyph) {
  glyph.xOffset = -1.5f;
  glyph.yOffset = 0.25f;
  return glyph;
}

ShapedGlyph SmallCapital(ShapedGlyph glyph) {
  glyph.smallCapital = true;
  return glyph;
}

// 0.1 and 11 * 0.6 / 7 have no float that equals them; 5.5 has.
const std::vector<std::vector<Spec>> kRuns = {
    {{0, 1, u"a", {G(10, 5.5)}, 5.5},
     {1, 1, u"b", {G(11, 0.1)}, 0.1},
     {2, 1, u"c", {G(12, 11 * 0.6 / 7)}, 11 * 0.6 / 7}},
    {{0, 1, u"f", {G(1, 3)}, 3}, {1, 2, u"fi", {G(2, 6)}, 6}, {3, 1, u"x", {G(3, 4)}, 4}},
    {{4, 1, u"a", {G(1, 3)}, 3}, {5, 3, u"b", {G(2, 3)}, 3}, {8, 1, u"c", {G(3, 3)}, 3}},
    {{0, 1, u"a", {G(1, 3)}, 3}, {2, 1, u"b", {G(2, 3)}, 3}},
    {{0, 1, u" ", {G(5, 2.75)}, 2.75 + 0.1}, {1, 1, u"b", {G(2, 3)}, 3}},
    {{0, 1, u"e", {G(7, 5), Marked(G(8, 0))}, 5}, {1, 1, u"k", {SmallCapital(G(9, 4.8))}, 4.8}},
    {{0, 1, u"\t", {}, 36}, {1, 0, u"", {}, 0}},
};

// Between them the runs cover one character per cluster, two characters in one cluster, a length
// of 3 for a single character, a gap between positions, a cluster wider than its glyph, two glyphs
// in one cluster, and clusters with no glyph, one of them with no length or text either.
TEST(RunContent, ReadsBackEveryClusterAndGlyphExactly) {
  for (size_t r = 0; r < kRuns.size(); ++r) {
    SCOPED_TRACE(r);
    ExpectReadsBack(Build(kRuns[r]), kRuns[r]);
    const RunContent built = Build(kRuns[r]);
    RunContent copy = built;
    // Shrinking may change only how the content is stored, so the copy has to pass the same check
    // as the content it was made from.
    copy.ShrinkToFit();
    ExpectReadsBack(copy, kRuns[r]);
  }
}

TEST(RunContent, JustifiedRoomGoesToTheLastGlyphOnly) {
  RunContent content;
  const ShapedGlyph glyphs[] = {G(1, 2.5), G(2, 2.5)};
  // The cluster's 5.1 is the two glyphs' 2.5 each plus 0.1 of added room. The first glyph must
  // stay at 2.5 and the second read back as 2.5 + 0.1.
  content.Append(NewCluster{0, 1, u"a", glyphs, 5.1, 0.1});
  EXPECT_EQ(content.ClusterAdvance(0), 5.1);
  EXPECT_EQ(content.Glyph(0).advance, 2.5);
  EXPECT_EQ(content.Glyph(1).advance, 2.5 + 0.1);
}

TEST(RunContent, RightToLeftReversesClustersAndKeepsEachOnesGlyphs) {
  const std::vector<Spec> logical = kRuns[5];
  RunContent content = Build(logical);
  // The glyph order goes from 7, 8, 9 to 9, 7, 8: the clusters change places, but the two glyphs
  // of "e" stay in their order, so the one with offsets ends up last.
  content.PutRightToLeft();
  ASSERT_EQ(content.ClusterCount(), 2u);
  EXPECT_EQ(content.ClusterStart(0), 1);
  EXPECT_EQ(content.Glyph(0).id, 9u);
  EXPECT_TRUE(content.Glyph(0).smallCapital);
  EXPECT_EQ(content.Glyph(1).id, 7u);
  EXPECT_EQ(content.Glyph(2).xOffset, -1.5f);
  // The whole text still reads in logical order although cluster 0 is now "k", so text and cluster
  // indexes run opposite ways here.
  EXPECT_EQ(content.Text(), u"ek");
  EXPECT_EQ(content.ClusterText(0), u"k");
}

// Cutting content anywhere and joining the parts gives it back, in either direction, with or
// without its glyphs.
TEST(RunContent, SlicesJoinBackToTheWhole) {
  for (const std::vector<Spec>& specs : {kRuns[0], kRuns[1]}) {
    for (const bool rightToLeft : {false, true}) {
      for (const bool released : {false, true}) {
        SCOPED_TRACE(testing::Message() << specs.size() << rightToLeft << released);
        RunContent whole = Build(specs);
        if (rightToLeft) whole.PutRightToLeft();
        if (released) whole.ReleaseGlyphs();
        // The cut starts at 1 and stops before the count, so neither part is empty; three clusters
        // give the cuts 1 and 2.
        for (size_t cut = 1; cut < whole.ClusterCount(); ++cut) {
          // The bounds are cluster indexes, not text positions. In a right-to-left run the left
          // part therefore holds the later text, and Slice and Joined need the direction to put
          // the text together in the right order.
          const RunContent left = whole.Slice(0, cut, rightToLeft);
          const RunContent right = whole.Slice(cut, whole.ClusterCount(), rightToLeft);
          EXPECT_EQ(left.ClusterCount(), cut);
          const RunContent joined = RunContent::Joined(left, right, rightToLeft);
          ASSERT_EQ(joined.ClusterCount(), whole.ClusterCount());
          EXPECT_EQ(joined.Text(), whole.Text());
          EXPECT_EQ(joined.GlyphCount(), whole.GlyphCount());
          for (size_t c = 0; c < whole.ClusterCount(); ++c) {
            EXPECT_EQ(joined.ClusterStart(c), whole.ClusterStart(c));
            EXPECT_EQ(joined.ClusterAdvance(c), whole.ClusterAdvance(c));
            EXPECT_EQ(joined.ClusterText(c), whole.ClusterText(c));
          }
          // With the glyphs released the count is 0 and this loop has nothing to compare.
          for (size_t g = 0; g < whole.GlyphCount(); ++g) EXPECT_EQ(joined.Glyph(g).id, whole.Glyph(g).id);
        }
      }
    }
  }
}

TEST(RunContent, LettingGlyphsGoKeepsClustersAndAdvances) {
  for (const std::vector<Spec>& specs : kRuns) {
    RunContent content = Build(specs);
    // From here on an advance can't be worked out from glyphs, so each cluster's own must still be
    // there, exact to the last bit.
    content.ReleaseGlyphs();
    EXPECT_EQ(content.GlyphCount(), 0u);
    ASSERT_EQ(content.ClusterCount(), specs.size());
    for (size_t c = 0; c < specs.size(); ++c) {
      EXPECT_EQ(content.ClusterStart(c), specs[c].start);
      EXPECT_EQ(content.ClusterAdvance(c), specs[c].advance);
      EXPECT_EQ(content.ClusterText(c), specs[c].text);
    }
  }
}

// Text typed inside plain text pushes on only the clusters after it.
TEST(RunContent, ShiftingStartsMovesOnlyTheClustersPastTheOffset) {
  RunContent content = Build(kRuns[0]);
  // Starts 1 and 2 become 5 and 6, while 0 lies before the offset and stays.
  content.ShiftStarts([](Position position) { return position >= 1 ? position + 4 : position; });
  EXPECT_EQ(content.ClusterStart(0), 0);
  EXPECT_EQ(content.ClusterStart(1), 5);
  EXPECT_EQ(content.ClusterStart(2), 6);
  EXPECT_EQ(content.Cluster(2).start, 6);
  // The way back has to test against 5, since the starts have moved already: 5 and 6 return to 1
  // and 2.
  content.ShiftStarts([](Position position) { return position >= 5 ? position - 4 : position; });
  for (size_t c = 0; c < 3; ++c) EXPECT_EQ(content.ClusterStart(c), static_cast<Position>(c));
}

TEST(RunContent, WideningAGlyphKeepsItsClustersAdvance) {
  RunContent content = Build(kRuns[0]);
  // Only glyph 1 grows, from 0.1 to 0.1 + 0.3. Its cluster stays at 0.1, so after widening the
  // glyph advances no longer add up to the cluster's.
  content.WidenGlyph(1, 0.3);
  EXPECT_EQ(content.Glyph(1).advance, 0.1 + 0.3);
  EXPECT_EQ(content.ClusterAdvance(1), 0.1);
  EXPECT_EQ(content.Glyph(2).advance, 11 * 0.6 / 7);
}

}  // namespace

// The caret stands before the cluster that holds a position, after the last one past the run's
// end, whether the run keeps plain text or lists its clusters (here for a second glyph).
TEST(RunContent, TheCaretStandsBeforeTheClusterThatHoldsAPosition) {
  const std::vector<Spec> plain = {
      {4, 1, u"a", {G(1, 3)}, 3}, {5, 1, u"b", {G(2, 0.1)}, 0.1}, {6, 1, u"c", {G(3, 2.5)}, 2.5}};
  // The extra glyph has no advance, so both runs have the same widths and share one table of
  // expected places.
  const std::vector<Spec> listed = {
      {4, 1, u"a", {G(1, 3)}, 3}, {5, 1, u"b", {G(2, 0.1), G(4, 0)}, 0.1}, {6, 1, u"c", {G(3, 2.5)}, 2.5}};
  constexpr double kLeft = 10;
  const double width = 3 + 0.1 + 2.5;
  // The clusters start at 10, 13 and 13.1, and the run ends at 15.6. Position 3 lies before the
  // run and gets its left edge; 7 and 9 lie at or past its end and get the right edge.
  const std::vector<std::pair<Position, double>> expected = {
      {3, kLeft}, {4, kLeft}, {5, kLeft + 3}, {6, kLeft + 3 + 0.1}, {7, kLeft + width}, {9, kLeft + width}};
  for (const std::vector<Spec>* specs : {&plain, &listed}) {
    GlyphRun run;
    run.start = 4;
    run.end = 7;
    run.x = kLeft;
    run.width = width;
    run.content = Build(*specs);
    for (const auto& [position, x] : expected) EXPECT_EQ(run.CaretX(position), x) << position;
  }
}
