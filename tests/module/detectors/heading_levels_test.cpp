// The heading levels: candidate sizes ranked (largest H1) or mapped through the ranges of the
// document's real headings, with outlying sizes dropped; and the title and subtitle tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/detectors/heading_detector.h"
#include "tests/module/detectors/styled_elements.h"

namespace detectors_test {
namespace {

using vlmx::CHeadingDetector;

// Candidates are put into the detector by hand with their sizes, so the level assignment is tested
// without measuring text from a converted document.
class HeadingLevels : public ::testing::Test {
 protected:
  /// Candidates of the sizes, each a "P"; returns their types after the assignment.
  std::vector<std::string> Assign(const std::vector<double>& sizes) {
    std::vector<pdf::Element> elements;
    for (const double size : sizes) {
      elements.push_back(tree_.AddPlain("P"));
      detector_.candidates.push_back({elements.back(), size});
    }
    detector_.AssignHeadingLevels(tree_.Document());
    std::vector<std::string> types;
    // The types are read back in the order of the input, not by size, so each result lines up with
    // its size in the call.
    for (const pdf::Element element : elements) types.push_back(tree_.TypeOf(element));
    return types;
  }

  /// The levels of the ruled-out headings, in order.
  std::vector<uint16_t> RuledOutLevels() const {
    std::vector<uint16_t> levels;
    for (const vlmx::RuledOutHeading& record : detector_.ruledOut) levels.push_back(record.level);
    return levels;
  }

  /// Word's heading styles of 20, 16, 14, 13, 12 and 11 points and one real "H1" of 20 points.
  void UseHeadingStyles() {
    const double styleSizes[] = {20, 16, 14, 13, 12, 11};
    for (int level = 1; level <= 6; ++level)
      detector_.AddStyleFontSize("H" + std::to_string(level), styleSizes[level - 1]);
    // With the style sizes and a real heading recorded, sizes are mapped through ranges instead of
    // being ranked. This has to happen before Assign.
    detector_.RecordTypeFontSize(tree_.Add("H1", {20.0, true}), tree_.View());
  }

  StyledElements tree_;
  CHeadingDetector detector_;
};

TEST_F(HeadingLevels, RankingGivesSizesThatRoundAlikeOneLevel) {
  // 14.2 and 14 both round to 14 and share H3. The level count is still 4, so it is not the
  // deepest level given out.
  EXPECT_EQ(Assign({18, 16, 14.2, 14}), (std::vector<std::string>{"H1", "H2", "H3", "H3"}));
  EXPECT_EQ(detector_.levelCount, 4);
  EXPECT_TRUE(detector_.ruledOut.empty());
}

TEST_F(HeadingLevels, FewerThanSevenUniqueSizesAreNotFiltered) {
  // Eight candidates have only five different sizes, so 40 is kept despite its distance and takes
  // H1, which pushes 14 down to H2 and 11 to H5.
  EXPECT_EQ(Assign({11, 11, 12, 12, 13, 13, 14, 40}),
            (std::vector<std::string>{"H5", "H5", "H4", "H4", "H3", "H3", "H2", "H1"}));
}

TEST_F(HeadingLevels, AnOutlyingSizeIsRuledOutAtTheTopLevel) {
  // Eight different sizes are enough for filtering. 60 is dropped and stays a "P", and ranking
  // starts at 16 as H1, so 10 ends up as H7.
  EXPECT_EQ(Assign({10, 11, 12, 13, 14, 15, 16, 60}),
            (std::vector<std::string>{"H7", "H6", "H5", "H4", "H3", "H2", "H1", "P"}));
  EXPECT_EQ(RuledOutLevels(), std::vector<uint16_t>{1});
}

TEST_F(HeadingLevels, RealHeadingsMapCandidatesThroughTheirRanges) {
  UseHeadingStyles();
  // A size between two styles takes the lower level: 18 lies between 20 and 16 and becomes H2, 15
  // lies between 16 and 14 and becomes H3. 9 is below the smallest style, 11, and still gets H6.
  EXPECT_EQ(Assign({20.6, 18, 15, 9}), (std::vector<std::string>{"P", "H2", "H3", "H6"}));
  EXPECT_EQ(RuledOutLevels(), std::vector<uint16_t>{1}) << "20.6 lies above the largest mapped size, 20";
  EXPECT_EQ(detector_.levelCount, 6);
}

TEST_F(HeadingLevels, ACaptionIsNeitherRetypedNorRuledOut) {
  const pdf::Element caption = tree_.AddPlain("Caption");
  // Added directly because Assign creates only "P" elements. As the single candidate, a "P" of
  // this size would rank as H1.
  detector_.candidates.push_back({caption, 16});
  detector_.AssignHeadingLevels(tree_.Document());
  EXPECT_EQ(tree_.TypeOf(caption), "Caption");
  EXPECT_TRUE(detector_.ruledOut.empty());
}

class HeadingTests : public HeadingLevels {
 protected:
  // The size limits in these tests are multiples of this body size: 1.15 gives 12.65, 1.5 gives
  // 16.5 and 1.8 gives 19.8.
  void SetUp() override { detector_.SetBodyFontSize(11); }
};

TEST_F(HeadingTests, ACentredTopHeadingIsATitleWhateverItsSize) {
  EXPECT_TRUE(detector_.LooksLikeHeading(tree_.Add("H1", {5, false, "center"})));
  EXPECT_FALSE(detector_.LooksLikeHeading(tree_.Add("H2", {5, false, "center"})));
  EXPECT_TRUE(detector_.LooksLikeHeading(tree_.Add("H2", {13, false, "center"}))) << "above 1.15 x 11";
}

TEST_F(HeadingTests, AParagraphIsATitleByItsSizeAndLook) {
  struct Case {
    TextLook look;
    bool title;
  };
  // Centred bold text must exceed the body size of 11, bold text on the left 12.65, and plain text
  // on the left 16.5. The failure message dereferences the alignment, so each case has to set one.
  const Case cases[] = {
      {{11.5, true, "center"}, true}, {{11, true, "center"}, false},  {{12.5, true, "left"}, false},
      {{12.7, true, "left"}, true},   {{16.4, false, "left"}, false}, {{16.6, false, "left"}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(detector_.LooksLikeHeading(tree_.Add("P", c.look)), c.title)
        << c.look.size << " " << *c.look.align;
}

TEST_F(HeadingTests, TheFirstRuledOutHeadingIsATitle) {
  // Plain text of body size fails the size tests, so only its place as the first ruled-out entry
  // makes it a title.
  const pdf::Element element = tree_.Add("P", {11, false, "left"});
  detector_.ruledOut.push_back({element, 1});
  EXPECT_TRUE(detector_.LooksLikeHeading(element));
}

TEST_F(HeadingTests, ASubtitleIsSmallerThanItsTitleAndLargerThanBodyText) {
  const pdf::Element title = tree_.Add("P", {24, true, "center"});
  EXPECT_FALSE(detector_.IsLowerHeadingThan(tree_.Add("P", {24, true, "center"}), title));
  // For a centred subtitle the body size itself is enough, whereas 10 is too small. Left-aligned
  // text of 17 passes when bold (above 16.5) and fails when plain (below 19.8).
  EXPECT_TRUE(detector_.IsLowerHeadingThan(tree_.Add("P", {11, false, "center"}), title));
  EXPECT_FALSE(detector_.IsLowerHeadingThan(tree_.Add("P", {10, false, "center"}), title));
  EXPECT_TRUE(detector_.IsLowerHeadingThan(tree_.Add("P", {17, true, "left"}), title)) << "bold: 1.5 x 11";
  EXPECT_FALSE(detector_.IsLowerHeadingThan(tree_.Add("P", {17, false, "left"}), title))
      << "not bold: 1.8 x 11";
}

}  // namespace
}  // namespace detectors_test
