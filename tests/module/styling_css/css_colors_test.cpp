/*
 * Pins the numbers and texts by which colours become CSS: packed Word values into red, green and
 * blue, keywords into channels, colour words into normalised text, and highlight indexes into
 * fixed strings. The Word cases run against a fake theme that notes how often it was asked and for
 * which scheme index, so they check the lookup as well as the result. The keyword cases explain
 * the parsing cases after them, because the channels rounded in the table are what the rgb texts
 * are built from.
 */
#include <gtest/gtest.h>

#include <map>

#include "module/styling/css_color.h"
#include "module/styling/css_named_colors.h"
#include "module/styling/highlight_color.h"
#include "module/styling/word_color.h"

namespace {

// A theme whose scheme colour n is 0x0n0n0n, except the accent and the ones a case sets.
class FakeTheme : public vlmx::ThemeColorLookup {
 public:
  // An index without a set colour gives a grey made of the index itself, so the result tells which
  // one was read: 3 * 0x010101 is 0x030303, three channels of 3.
  uint32_t SchemeColorRgb(int32_t schemeIndex) const override {
    ++calls;
    lastIndex = schemeIndex;
    const auto set = colors.find(schemeIndex);
    return set != colors.end() ? set->second : static_cast<uint32_t>(schemeIndex * 0x010101);
  }
  std::map<int32_t, uint32_t> colors;
  mutable int calls = 0;
  mutable int32_t lastIndex = 0;
};

constexpr uint32_t kAccent1 = 0x00C07030;  // blue 0xC0, green 0x70, red 0x30

// The channels are listed apart because the packed value holds blue, green and red from high to
// low: 0x00FF0000 is pure blue.
struct WordColorCase {
  uint32_t color;
  uint32_t red, green, blue;
  int32_t schemeIndex;  // 0: the theme is not read
};

class WordColorToRgbTest : public ::testing::TestWithParam<WordColorCase> {};

TEST_P(WordColorToRgbTest, DecodesPlainAndThemeColours) {
  FakeTheme theme;
  theme.colors[5] = kAccent1;
  vlmx::RgbComponents rgb;
  ASSERT_TRUE(vlmx::WordColorToRgb(static_cast<int32_t>(GetParam().color), theme, rgb));
  EXPECT_EQ(rgb.red, GetParam().red);
  EXPECT_EQ(rgb.green, GetParam().green);
  EXPECT_EQ(rgb.blue, GetParam().blue);
  // A plain colour leaves lastIndex at its initial 0, so this one comparison checks both which
  // scheme colour was read and that none was.
  EXPECT_EQ(theme.lastIndex, GetParam().schemeIndex);
}

// The lowest byte is the tint and the next one the shade, 255 meaning no change. For 0xD400BF99
// and red 48, tint 153 gives 0.4, and 48 + 207 * 0.4 = 130.8 is cut to 130; rounding would give
// 131.
INSTANTIATE_TEST_SUITE_P(
    Colors, WordColorToRgbTest,
    ::testing::Values(WordColorCase{0x00FF0000, 0, 0, 255, 0}, WordColorCase{0x000000FF, 255, 0, 0, 0},
                      // accent 1, no tint or shade: the theme's colour unchanged
                      WordColorCase{0xD400FFFF, 0x30, 0x70, 0xC0, 5},
                      // shade byte 0: black; tint byte 0: white
                      WordColorCase{0xD40000FF, 0, 0, 0, 5}, WordColorCase{0xD400FF00, 255, 255, 255, 5},
                      // shade 191 and tint 153: the tint 0.4 decides, c + (255 - c) * 0.4 truncated
                      WordColorCase{0xD400BF99, 130, 169, 217, 5},
                      // shade 191 alone: factor -0.25, c * 0.75 truncated
                      WordColorCase{0xD400BFFF, 36, 84, 144, 5},
                      // text 1 reads dark 1, background 1 reads light 1
                      WordColorCase{0xDD00FFFF, 1, 1, 1, 1}, WordColorCase{0xDC00FFFF, 2, 2, 2, 2},
                      // bits 16-23 of a theme colour are not used
                      WordColorCase{0xDFAAFFFF, 3, 3, 3, 3}));

TEST(WordColorToRgb, NoColourLeavesTheOutputs) {
  FakeTheme theme;
  for (uint32_t color : {0xFF000000u, 0x80000005u, 0xCFFFFFFFu, 0xE0000000u}) {
    // The preset 7, 8, 9 makes any write visible: a caller's earlier colour has to survive a false
    // result.
    vlmx::RgbComponents rgb{7, 8, 9};
    EXPECT_FALSE(vlmx::WordColorToRgb(static_cast<int32_t>(color), theme, rgb)) << std::hex << color;
    EXPECT_EQ(rgb.red, 7u);
    EXPECT_EQ(rgb.green, 8u);
    EXPECT_EQ(rgb.blue, 9u);
  }
  // Counted over the whole loop, so a colour is refused before the theme is consulted.
  EXPECT_EQ(theme.calls, 0);
}

TEST(WordColorToRgb, ThemeFailurePassesToTheCaller) {
  struct FailingTheme : vlmx::ThemeColorLookup {
    uint32_t SchemeColorRgb(int32_t) const override { throw std::runtime_error("no theme"); }
  } theme;
  vlmx::RgbComponents rgb;
  EXPECT_THROW(vlmx::WordColorToRgb(static_cast<int32_t>(0xD400FFFFu), theme, rgb), std::runtime_error);
}

TEST(ThemeTintShadeFactor, KeepsTwoDecimals) {
  // 191 / 255 - 1 is -0.25098, kept as -0.25. With the full fraction, blue 192 would be cut to 143
  // instead of the 144 expected above.
  EXPECT_DOUBLE_EQ(vlmx::ThemeTintShadeFactor(191, 255), -0.25);
  EXPECT_DOUBLE_EQ(vlmx::ThemeTintShadeFactor(255, 153), 0.4);
  EXPECT_DOUBLE_EQ(vlmx::ThemeTintShadeFactor(0, 255), -1.0);
  EXPECT_DOUBLE_EQ(vlmx::ThemeTintShadeFactor(255, 255), 0.0);
}

TEST(CssNamedColors, HoldsTheLevel3KeywordsOnly) {
  const vlmx::CssNamedColorTable& table = vlmx::CssNamedColors();
  EXPECT_EQ(table.size(), 147u);
  EXPECT_EQ(table.begin()->first, "aliceblue");
  EXPECT_EQ(table.rbegin()->first, "yellowgreen");
  // Lookup is by exact text, without case folding or trimming, and an unknown word gives an empty
  // result that the caller has to handle.
  EXPECT_FALSE(vlmx::FindCssNamedColor("transparent"));
  EXPECT_FALSE(vlmx::FindCssNamedColor("rebeccapurple"));
  EXPECT_FALSE(vlmx::FindCssNamedColor("Red"));
  EXPECT_FALSE(vlmx::FindCssNamedColor(" red"));
}

TEST(CssNamedColors, ChannelsAreRoundedToThreeDecimals) {
  struct Case {
    const char* name;
    float red, green, blue;
  };
  // Steelblue is 70, 130, 180 in bytes: 70 / 255 = 0.2745 is stored as 0.275 and 130 / 255 =
  // 0.5098 as 0.51.
  for (const Case& c : {Case{"red", 1.0f, 0.0f, 0.0f}, Case{"gray", 0.502f, 0.502f, 0.502f},
                        Case{"grey", 0.502f, 0.502f, 0.502f}, Case{"green", 0.0f, 0.502f, 0.0f},
                        Case{"lime", 0.0f, 1.0f, 0.0f}, Case{"aliceblue", 0.941f, 0.973f, 1.0f},
                        Case{"steelblue", 0.275f, 0.51f, 0.706f}}) {
    const auto color = vlmx::FindCssNamedColor(c.name);
    ASSERT_TRUE(color) << c.name;
    EXPECT_FLOAT_EQ(color->red, c.red) << c.name;
    EXPECT_FLOAT_EQ(color->green, c.green) << c.name;
    EXPECT_FLOAT_EQ(color->blue, c.blue) << c.name;
    EXPECT_FLOAT_EQ(color->alpha, 1.0f) << c.name;
  }
}

TEST(ParseCssColor, NormalisesKeywordsAndKeepsNotations) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Keywords are scaled back from the rounded channels, so steelblue's red is 0.275 * 255 =
  // 70.125, not 70. A word that is neither a keyword nor a recognised notation turns black, as Red
  // does because of its capital. The notation is not anchored: xrgbx is kept because it contains
  // rgb.
  for (const Case& c :
       {Case{"red", "rgb(255.000000, 0.000000, 0.000000)"},
        Case{"steelblue", "rgb(70.125000, 130.050003, 180.029999)"},
        Case{"Red", "rgb(0.000000, 0.000000, 0.000000)"}, Case{"", "rgb(0.000000, 0.000000, 0.000000)"},
        Case{"#abc", "#abc"}, Case{"transparent", "transparent"}, Case{"rgba(1,2,3,0.5)", "rgba(1,2,3,0.5)"},
        Case{"hsl(0,100%,50%)", "hsl(0,100%,50%)"}, Case{"xrgbx", "xrgbx"}}) {
    std::string text = c.in;
    vlmx::ParseCssColor(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST(HighlightIndexToCssColor, FixedTextsWithYellowForUnknownIndexes) {
  // Spacing is part of the expected text: index 1 has no blanks after its commas, while the other
  // strings do.
  EXPECT_EQ(vlmx::HighlightIndexToCssColor(1), "rgb(0,0,0)");
  EXPECT_EQ(vlmx::HighlightIndexToCssColor(4), "rgb(50, 255, 40)");
  EXPECT_EQ(vlmx::HighlightIndexToCssColor(16), "rgb(211, 211, 211)");
  for (int32_t index : {0, 17, -1}) EXPECT_EQ(vlmx::HighlightIndexToCssColor(index), "rgb(255, 255, 50)");
  EXPECT_EQ(vlmx::HighlightIndexToCssColor(7), "rgb(255, 255, 50)");
}

}  // namespace
