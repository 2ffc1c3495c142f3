#include "module/structmodel/string_utilities.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace vlmx;

TEST(StringUtilities, WhitespaceAndCase) {
  EXPECT_TRUE(IsAllWhitespace(u""));
  EXPECT_TRUE(IsAllWhitespace(u" \t\r\n"));
  EXPECT_FALSE(IsAllWhitespace(u"\t\tx\t"));
  EXPECT_FALSE(ContainsLowercaseLetter(u""));
  EXPECT_FALSE(ContainsLowercaseLetter(u"ABC"));
  EXPECT_TRUE(ContainsLowercaseLetter(u"ABc"));
}

TEST(StringUtilities, CountOccurrencesCountsOverlapsAndEmptyNeedles) {
  struct Case {
    std::u16string text, needle;
    int32_t count;
  };
  for (const Case& c : {Case{u"aaaa", u"aa", 3}, Case{u"aaa", u"aa", 2}, Case{u"abc", u"x", 0},
                        Case{u"abc", u"", 4}, Case{u"", u"", 1}, Case{u"ab", u"abc", 0}}) {
    EXPECT_EQ(CountOccurrences(c.text, c.needle), c.count) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(StringUtilities, RegexSearchFindsAnywhereAndRejectsBadPatterns) {
  EXPECT_TRUE(RegexSearch("Heading 12", "\\d+"));
  EXPECT_FALSE(RegexSearch("Heading", "^\\d"));
  EXPECT_THROW(RegexSearch("x", "("), std::regex_error);
}

TEST(StringUtilities, SplitIntegersSkipsEmptyTokensAndReadsLeadingNumbers) {
  EXPECT_EQ(SplitIntegers(" 12,7,,-3", ','), (std::vector<int32_t>{12, 7, -3}));
  EXPECT_EQ(SplitIntegers("3;;10;x", ';'), (std::vector<int32_t>{3, 10, 0}));
  EXPECT_EQ(SplitIntegers("4a;5;", ';'), (std::vector<int32_t>{4, 5}));
  EXPECT_TRUE(SplitIntegers("", ';').empty());
}

TEST(StringUtilities, EndsWithAndTrim) {
  EXPECT_TRUE(EndsWith("table.html", ".html"));
  EXPECT_FALSE(EndsWith("html", ".html"));
  EXPECT_TRUE(EndsWith("x", ""));
  EXPECT_EQ(TrimCharacters("--a-b--", "-"), "a-b");
  EXPECT_EQ(TrimCharacters("----", "-"), "");
  EXPECT_EQ(TrimCharacters("", "-"), "");
  EXPECT_EQ(TrimCharacters("\xFF"
                           "a\xFF",
                           "\xFF"),
            "a");
}

}  // namespace
