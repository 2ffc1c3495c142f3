// The number and code of a marker run's text.
#include <gtest/gtest.h>

#include "module/tagging/pages/marker_run_text.h"

namespace {

using vlmx::InlineRunCode;

// Runs a table of marker texts through ParseMarkerRunText and compares the code and number it
// splits off, then checks which font names count as the marker font. A row holds the text and both
// expected results.
struct Case {
  std::u16string text;
  InlineRunCode code;
  int32_t number;
};

TEST(MarkerRunText, SplitsNumberAndCode) {
  // Leading digits form the number and the rest is matched as a code, regardless of case: "12u"
  // gives 12 and Underline. The number survives when no code follows, so "42" gives None with 42.
  const Case cases[] = {
      {u"U", InlineRunCode::Underline, 0},
      {u"12u", InlineRunCode::Underline, 12},
      {u"3T", InlineRunCode::CharacterStyle, 3},
      {u"7B", InlineRunCode::ElementBox, 7},
      {u"B", InlineRunCode::None, 0},  // "B" and "F" need a number
      {u"F", InlineRunCode::None, 0},
      {u"0F", InlineRunCode::NoteReference, 0},
      {u"AE", InlineRunCode::None, 0},  // two letters match no code
      {u"42", InlineRunCode::None, 42},
      {u"", InlineRunCode::None, 0},
      {u"99999999999P", InlineRunCode::Superscript, 2147483647},  // saturates, never wraps
  };
  for (const Case& c : cases) {
    const vlmx::MarkerRunText parsed = vlmx::ParseMarkerRunText(c.text);
    // The text is narrowed to char for the failure message, which keeps it readable because the
    // rows are plain ASCII.
    EXPECT_EQ(parsed.code, c.code) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(parsed.number, c.number) << std::string(c.text.begin(), c.text.end());
  }
}

// An embedded subset font is named with six capitals and a plus sign in front, so the prefix has
// to be skipped. The name itself is compared with its case.
TEST(MarkerRunText, TheMarkerFontMayCarryASubsetPrefix) {
  EXPECT_TRUE(vlmx::IsMarkerFontName("DOVovadA"));
  EXPECT_TRUE(vlmx::IsMarkerFontName("ABCDEF+DOVovadA"));
  EXPECT_FALSE(vlmx::IsMarkerFontName("dovovada"));
  EXPECT_FALSE(vlmx::IsMarkerFontName("Arial"));
}

}  // namespace
