#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "standins/layout/cache/paragraph_cache.h"
#include "standins/layout/pages/paginator.h"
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

ParagraphBlock MarkedSentence(Position start, std::u16string_view marker) {
  ParagraphBuilder paragraph(start);
  paragraph.Text(u"The same words").Marker(std::u16string(marker)).Text(u" in every paragraph");
  return paragraph.Build();
}

std::string Ascii(std::u16string_view text) { return std::string(text.begin(), text.end()); }

// The places of every line and glyph of `layout`, with the text and colour of each run.
std::string LinesOf(const ParagraphLayout& layout) {
  std::ostringstream out;
  for (const Line& line : layout.lines) {
    out << "line " << line.start << "-" << line.end << " at " << line.top << " " << line.left << "+"
        << line.width << "\n";
    for (const GlyphRun& run : line.runs) {
      out << "  run " << run.start << " '" << Ascii(run.content.Text()) << "' x " << run.x << " colour "
          << layout.styles[run.style].color << ":";
      for (const ShapedGlyph& glyph : layout_test::GlyphsOf(run))
        out << " " << glyph.id << "/" << glyph.advance;
      out << "\n";
    }
  }
  return out.str();
}

ParagraphBlock InColour(Color colour) {
  TextStyle style = layout_test::Style();
  style.color = colour;
  ParagraphBuilder paragraph(0, style);
  paragraph.Text(u"Words that wrap over more than one line of this narrow column, ");
  paragraph.TextIn(u"some of them bold.", [&] {
    TextStyle bold = style;
    bold.bold = true;
    return bold;
  }());
  return paragraph.Build();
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

// Such lines serve nobody again, so the next layout of the document starts without them, while
// the cache keeps the others it holds until that layout ends.
TEST(ParagraphCache, ANewLayoutStartsWithoutTheLinesThatMarkersWereTypedInto) {
  ParagraphCache cache;
  const auto typed = Make(Sentence(0), kMainStory, cache);
  const auto other = Make(Sentence(0), kHeader, cache);
  InsertMarker(*typed, InlineItem{InlineKind::Text, 4, 2, u"3U", layout_test::MarkerStyle()});
  const CachePass pass(cache);
  EXPECT_EQ(typed.use_count(), 1);
  EXPECT_EQ(other.use_count(), 2);
  EXPECT_EQ(cache.Size(), 1u);
}

// A paragraph with markers shares its lines with the cache, markers and all: asked for again it
// gets them back, an equal one with the same markers a copy, one with other markers lines of its
// own; each gets the lines it would get laid out alone.
TEST(ParagraphCache, KeepsTheLinesOfAMarkedParagraphWithItsMarkers) {
  struct Case {
    const char* name;
    Position start;
    std::u16string marker;
    bool shared;
  };
  const Case cases[] = {
      {"the same paragraph", 0, u"3U", true},
      {"an equal paragraph with the same markers", 40, u"3U", false},
      {"an equal paragraph with other markers", 40, u"7H", false},
  };
  for (const Case& test : cases) {
    ParagraphCache cache;
    const auto first = Make(MarkedSentence(0, u"3U"), kMainStory, cache);
    const auto again = Make(MarkedSentence(test.start, test.marker), kMainStory, cache);
    const ParagraphLayout alone =
        LayOutParagraph(MarkedSentence(test.start, test.marker), kWidth, FontResolver::Shared());
    EXPECT_EQ(first == again, test.shared) << test.name;
    EXPECT_EQ(LinesOf(*again), LinesOf(alone)) << test.name;
    EXPECT_EQ(again->length, alone.length) << test.name;
    EXPECT_EQ(again->start, test.start) << test.name;
    EXPECT_EQ(LinesOf(*first),
              LinesOf(LayOutParagraph(MarkedSentence(0, u"3U"), kWidth, FontResolver::Shared())))
        << test.name;
    EXPECT_EQ(cache.Size(), 1u) << test.name;
  }
}

// Lines that a marker was deleted from since they were made no longer hold the paragraph's
// markers.
TEST(ParagraphCache, PassesOverALayoutAMarkerWasDeletedFrom) {
  ParagraphCache cache;
  const ParagraphBlock marked = MarkedSentence(0, u"3U");
  const auto first = Make(marked, kMainStory, cache);
  ASSERT_TRUE(DeleteMarkers(*first, 14, 2));
  const auto again = Make(marked, kMainStory, cache);
  EXPECT_NE(first, again);
  EXPECT_EQ(LinesOf(*again), LinesOf(LayOutParagraph(marked, kWidth, FontResolver::Shared())));
}

// The colour of text moves nothing: a recoloured paragraph takes the lines it had, in its new
// colours, exactly as if it were laid out anew.
TEST(ParagraphCache, ARecolouredParagraphKeepsItsLinesInItsNewColours) {
  constexpr Color kRed = 0x0000FF;
  constexpr Color kBlue = 0xFF0000;
  ParagraphCache cache;
  const auto red = Make(InColour(kRed), kMainStory, cache);
  const auto blue = Make(InColour(kBlue), kMainStory, cache);
  const ParagraphLayout fresh = LayOutParagraph(InColour(kBlue), kWidth, FontResolver::Shared());
  ASSERT_GT(fresh.lines.size(), 1u);
  EXPECT_NE(red, blue);
  EXPECT_EQ(LinesOf(*blue), LinesOf(fresh));
  EXPECT_EQ(blue->properties->markStyle.color, kBlue);
  EXPECT_NE(LinesOf(*red), LinesOf(*blue));
}

// Between two layouts of a recoloured document only the cache holds the old lines: they take the
// new colours in place, with no copy, and are still the lines of a fresh layout. They then are the
// new paragraph's alone: a layout in the old colours again copies them and leaves them blue.
TEST(ParagraphCache, ARecolouredParagraphTakesOverLinesThatNothingElseHolds) {
  constexpr Color kRed = 0x0000FF;
  constexpr Color kBlue = 0xFF0000;
  ParagraphCache cache;
  const ParagraphLayout* old = Make(InColour(kRed), kMainStory, cache).get();
  const auto blue = Make(InColour(kBlue), kMainStory, cache);
  EXPECT_EQ(blue.get(), old);
  const std::string freshBlue = LinesOf(LayOutParagraph(InColour(kBlue), kWidth, FontResolver::Shared()));
  EXPECT_EQ(LinesOf(*blue), freshBlue);
  EXPECT_EQ(blue->properties->markStyle.color, kBlue);

  const auto red = Make(InColour(kRed), kMainStory, cache);
  EXPECT_NE(red, blue);
  EXPECT_EQ(LinesOf(*red), LinesOf(LayOutParagraph(InColour(kRed), kWidth, FontResolver::Shared())));
  EXPECT_EQ(LinesOf(*blue), freshBlue);
}

// Lines made with markers serve the paragraph recoloured, markers and all, as long as it holds the
// very same markers: they are then the lines of a fresh layout in the new colours.
TEST(ParagraphCache, LinesMadeWithMarkersServeOnlyTheSameMarkersRecoloured) {
  constexpr Color kRed = 0x0000FF;
  constexpr Color kBlue = 0xFF0000;
  const auto marked = [](Color colour, std::u16string_view marker) {
    TextStyle style = layout_test::Style();
    style.color = colour;
    TextStyle markerStyle = layout_test::MarkerStyle();
    markerStyle.color = colour;
    ParagraphBuilder paragraph(0, style);
    paragraph.Text(u"Words that wrap over more than one line").TextIn(std::u16string(marker), markerStyle);
    return paragraph.Text(u" of this narrow column, and then some more.").Build();
  };
  struct Case {
    const char* name;
    std::u16string_view marker;
    bool takesOver;
  };
  const Case cases[] = {
      {"the same marker", u"<m1>", true},
      {"another marker", u"<m22>", false},
  };
  for (const Case& test : cases) {
    ParagraphCache cache;
    const ParagraphLayout* old = Make(marked(kRed, u"<m1>"), kMainStory, cache).get();
    const auto blue = Make(marked(kBlue, test.marker), kMainStory, cache);
    EXPECT_EQ(blue.get() == old, test.takesOver) << test.name;
    const ParagraphLayout fresh = LayOutParagraph(marked(kBlue, test.marker), kWidth, FontResolver::Shared());
    ASSERT_GT(fresh.lines.size(), 1u) << test.name;
    EXPECT_EQ(LinesOf(*blue), LinesOf(fresh)) << test.name;
  }
}

// Equal paragraphs recoloured apart each take over one of the old layouts, and the entry of the
// old colours goes with the last of them.
TEST(ParagraphCache, EqualParagraphsRecolouredApartTakeOverOneOldLayoutEach) {
  constexpr Color kRed = 0x0000FF;
  constexpr Color kBlue = 0xFF0000;
  constexpr Color kGreen = 0x00FF00;
  ParagraphCache cache;
  const ParagraphLayout* mainOld = Make(InColour(kRed), kMainStory, cache).get();
  const ParagraphLayout* headerOld = Make(InColour(kRed), kHeader, cache).get();
  ASSERT_EQ(cache.Size(), 1u);
  const auto blue = Make(InColour(kBlue), kMainStory, cache);
  const auto green = Make(InColour(kGreen), kHeader, cache);
  EXPECT_NE(blue, green);
  EXPECT_TRUE(blue.get() == mainOld || blue.get() == headerOld);
  EXPECT_TRUE(green.get() == mainOld || green.get() == headerOld);
  EXPECT_EQ(LinesOf(*blue), LinesOf(LayOutParagraph(InColour(kBlue), kWidth, FontResolver::Shared())));
  EXPECT_EQ(LinesOf(*green), LinesOf(LayOutParagraph(InColour(kGreen), kWidth, FontResolver::Shared())));
  EXPECT_EQ(cache.Size(), 2u);
}

// Equal paragraphs each keep their own lines: a second layout of the same document gives every
// one of them the very layout it had, not a copy of another's. The first layout's are held here,
// so that no new layout can take the place in memory of one that went.
TEST(ParagraphCache, EqualParagraphsEachGetTheirOwnLayoutBackInTheNextLayout) {
  ParagraphCache cache;
  const DocumentInput input = layout_test::Report(4, 12);
  const auto layoutsOf = [](const LayoutResult& result) {
    std::vector<std::shared_ptr<const ParagraphLayout>> layouts;
    for (const Page& page : result.pages) {
      for (const ParagraphFragment* fragment : layout_test::ParagraphsOf(page.body))
        layouts.push_back(fragment->paragraph);
    }
    return layouts;
  };
  const auto first = layoutsOf(Paginate(input, FontResolver::Shared(), cache));
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_EQ(layoutsOf(Paginate(input, FontResolver::Shared(), cache)), first);
}

// The cache holds what the last layout of the document used, so the lines of paragraphs that
// went or changed do not outlive the pages that showed them.
TEST(ParagraphCache, KeepsOnlyWhatTheLastLayoutUsed) {
  ParagraphCache cache;
  const std::vector<std::u16string> texts{u"First paragraph", u"Second paragraph", u"Third paragraph"};
  Paginate(layout_test::OneSection(layout_test::Paragraphs(texts)), FontResolver::Shared(), cache);
  EXPECT_EQ(cache.Size(), 3u);
  Paginate(layout_test::OneSection(layout_test::Paragraphs({u"First paragraph"})), FontResolver::Shared(),
           cache);
  EXPECT_EQ(cache.Size(), 1u);
}

}  // namespace
