#include <gtest/gtest.h>

#include "standins/layout/cache/paragraph_cache.h"
#include "standins/layout/paragraphs/marker_edits.h"
#include "standins/layout/paragraphs/paragraph_builder.h"
#include "tests/standins/layout/support/paragraph_builder.h"

namespace {

using namespace standins::layout;
using layout_test::ParagraphBuilder;

constexpr double kWidth = 300;
constexpr StoryId kHeader{StoryType::PrimaryHeader, 0};

ParagraphBlock Sentence(Position start) {
  ParagraphBuilder paragraph(start);
  paragraph.Text(u"The same words in every paragraph");
  return paragraph.Build();
}

std::shared_ptr<ParagraphLayout> Make(const ParagraphBlock& block, StoryId story, ParagraphCache& cache) {
  return MakeParagraphLayout(block, story, kWidth, FontResolver::Shared(), nullptr, &cache);
}

// Asking again for one paragraph (as keep-with-next does before placing it) shares its lines;
// an equal paragraph elsewhere gets lines of its own, so that typing into one leaves the other.
TEST(ParagraphCache, SharesALayoutOnlyWithTheParagraphItWasMadeFor) {
  struct Case {
    const char* name;
    StoryId story;
    Position start;
    bool shared;
  };
  const Case cases[] = {
      {"the same paragraph", kMainStory, 0, true},
      {"an equal paragraph further on", kMainStory, 40, false},
      {"an equal paragraph of another story", kHeader, 0, false},
  };
  for (const Case& test : cases) {
    ParagraphCache cache;
    const auto first = Make(Sentence(0), kMainStory, cache);
    const auto again = Make(Sentence(test.start), test.story, cache);
    EXPECT_EQ(first == again, test.shared) << test.name;
    EXPECT_EQ(again->start, test.start) << test.name;
    EXPECT_EQ(first->start, 0) << test.name;
    ASSERT_EQ(again->lines.size(), first->lines.size()) << test.name;
    // A marker typed into the second reaches the first only when they are one layout.
    InsertMarker(*again, InlineItem{InlineKind::Text, 4, 2, u"3U", layout_test::MarkerStyle()});
    EXPECT_EQ(first->length, Sentence(0).end + (test.shared ? 2 : 0)) << test.name;
  }
}

// A layout that a marker was typed into no longer stands for the plain paragraph.
TEST(ParagraphCache, PassesOverALayoutAMarkerWasTypedInto) {
  ParagraphCache cache;
  const auto first = Make(Sentence(0), kMainStory, cache);
  InsertMarker(*first, InlineItem{InlineKind::Text, 4, 2, u"3U", layout_test::MarkerStyle()});
  const auto again = Make(Sentence(0), kMainStory, cache);
  EXPECT_NE(first, again);
  EXPECT_EQ(again->length, Sentence(0).end);
  EXPECT_FALSE(again->markersTyped);
}

}  // namespace
