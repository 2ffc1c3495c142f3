/*
 * Checks the small steps that CSS declarations are built from: reading a length, giving a border
 * word its role, spreading box values over the sides, and trimming and naming text. Most work in
 * place on the string or container passed in, so the cases compare that argument after the call.
 * The second half covers element classes that carry a number and the comparison of two styles,
 * using fakes that can refuse or fail on request. Those cases fix which failures are absorbed and
 * what the caller gets instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "module/styling/class_number.h"
#include "module/styling/css_border.h"
#include "module/styling/css_box.h"
#include "module/styling/css_length.h"
#include "module/styling/css_style.h"
#include "module/styling/css_text.h"
#include "module/styling/style_matching.h"

namespace {

using ::testing::ElementsAre;
using vlmx::CssUnit;

struct LengthCase {
  const char* text;
  float number;
  CssUnit unit;
};

// The run of digits, dots and minus signs is the number, and the whole rest has to equal a unit:
// "3px " with its trailing blank is already kOther. Inches are turned into points at 72 each, so
// 0.5in is 36 and -.25in is -18. A missing unit means points.
TEST(ParseCssLength, NumberAndWholeRestAsUnit) {
  for (const LengthCase& c :
       {LengthCase{"12px", 12, CssUnit::kPixels}, LengthCase{"1.5pt", 1.5f, CssUnit::kPoints},
        LengthCase{"2em", 2, CssUnit::kEm}, LengthCase{"2rem", 2, CssUnit::kEm},
        LengthCase{"50%", 50, CssUnit::kPercent}, LengthCase{"0.5in", 36, CssUnit::kPoints},
        LengthCase{"7", 7, CssUnit::kPoints}, LengthCase{"3cm", 3, CssUnit::kOther},
        LengthCase{"3px ", 3, CssUnit::kOther}, LengthCase{"3px;", 3, CssUnit::kOther},
        LengthCase{"--4px", -4, CssUnit::kPixels}, LengthCase{"5.", 5, CssUnit::kPoints},
        LengthCase{"-.25in", -18, CssUnit::kPoints}}) {
    const auto length = vlmx::ParseCssLength(c.text);
    ASSERT_TRUE(length) << c.text;
    EXPECT_FLOAT_EQ(length->number, c.number) << c.text;
    EXPECT_EQ(length->unit, c.unit) << c.text;
  }
}

TEST(ParseCssLength, NoNumericRunIsNoLength) {
  // An empty result means "not a length", as for auto. Leading blanks are not skipped, and minus
  // signs alone do not count as a number.
  for (const char* text : {"", "auto", "-px", " 5px", "-"}) EXPECT_FALSE(vlmx::ParseCssLength(text)) << text;
}

TEST(ParseCssLength, RunWithoutDigitThrows) {
  // A dot does start a number, so a run with no digit in it is an error and not an empty result;
  // callers have to expect both outcomes.
  EXPECT_THROW(vlmx::ParseCssLength("."), std::invalid_argument);
  EXPECT_THROW(vlmx::ParseCssLength("-..px"), std::invalid_argument);
}

TEST(ClassifyBorderWord, WidthStyleOrNormalisedColour) {
  struct Case {
    const char* word;
    std::string_view suffix;
    const char* after;
  };
  // Only a leading digit or dot makes a width. -1px therefore falls through to colour, where an
  // unknown word is rewritten to black; the word is changed in place for that role alone.
  for (const Case& c :
       {Case{"1px", "-width", "1px"}, Case{".5pt", "-width", ".5pt"}, Case{"hidden", "-style", "hidden"},
        Case{"-1px", "-color", "rgb(0.000000, 0.000000, 0.000000)"},
        Case{"thin", "-color", "rgb(0.000000, 0.000000, 0.000000)"}, Case{"#fff", "-color", "#fff"}}) {
    std::string word = c.word;
    EXPECT_EQ(vlmx::ClassifyBorderWord(word), c.suffix) << c.word;
    EXPECT_EQ(word, c.after) << c.word;
  }
}

TEST(MapBorderShorthandWords, LaterWordOfARoleWins) {
  // The words are the keys on entry and become the values on return, under their role suffixes.
  // The map iterates in text order, so "later" means later by sorting, not by position in the
  // declaration: 2px sorts after 1px and replaces it.
  std::map<std::string, std::string> words = {{"1px", ""}, {"2px", ""}, {"solid", ""}};
  vlmx::MapBorderShorthandWords(words);
  EXPECT_THAT(words, ElementsAre(std::pair<const std::string, std::string>{"-style", "solid"},
                                 std::pair<const std::string, std::string>{"-width", "2px"}));
  // With two words the map comes back untouched, so the caller has to give them their roles
  // itself.
  std::map<std::string, std::string> two = {{"a", ""}, {"b", ""}};
  vlmx::MapBorderShorthandWords(two);
  EXPECT_EQ(two.size(), 2u);
  EXPECT_TRUE(two.count("a"));
}

TEST(ExpandBoxValues, RepeatsAsCssDoes) {
  using Words = std::vector<std::string>;
  const std::vector<std::pair<Words, Words>> cases = {
      {{}, {"", "", "", ""}},
      {{"a"}, {"a", "a", "a", "a"}},
      {{"a", "b"}, {"a", "b", "a", "b"}},
      {{"a", "b", "c"}, {"a", "b", "c", "b"}},
      {{"a", "b", "c", "d", "e"}, {"a", "b", "c", "d", "e"}},
  };
  // The pair is copied on purpose: ExpandBoxValues changes its argument, and a reference into the
  // const list would not compile.
  for (auto [in, out] : cases) {
    vlmx::ExpandBoxValues(in);
    EXPECT_EQ(in, out);
  }
}

TEST(TextAlignName, WordOfEachAlignment) {
  EXPECT_EQ(vlmx::TextAlignName(0), "left");
  EXPECT_EQ(vlmx::TextAlignName(1), "center");
  EXPECT_EQ(vlmx::TextAlignName(2), "right");
  EXPECT_EQ(vlmx::TextAlignName(3), "justify");
  // Numbers outside 0 to 3 fall back to left instead of failing.
  EXPECT_EQ(vlmx::TextAlignName(4), "left");
  EXPECT_EQ(vlmx::TextAlignName(-1), "left");
}

TEST(TrimLeadingSpace, RemovesOnlyLeadingWhiteSpace) {
  std::string text = " \t\r\n\v\fa b ";
  vlmx::TrimLeadingSpace(text);
  EXPECT_EQ(text, "a b ");
  std::string blank = "  ";
  vlmx::TrimLeadingSpace(blank);
  EXPECT_EQ(blank, "");
}

class FakeClasses : public vlmx::ElementClasses {
 public:
  // In the initialiser the parameter hides the member of the same name, so the move takes from the
  // argument.
  explicit FakeClasses(std::vector<std::string> names, bool refuseRemoval = false)
      : names(std::move(names)), refuseRemoval_(refuseRemoval) {}
  int32_t ClassCount() const override { return static_cast<int32_t>(names.size()); }
  std::string ClassName(int32_t index) const override { return names.at(index); }
  void RemoveClass(int32_t index) override {
    if (refuseRemoval_) throw vlmx::StyleHostError("refused");
    // Erasing shifts the later classes down by one, so an index read before a removal is stale
    // after it.
    names.erase(names.begin() + index);
  }
  std::vector<std::string> names;

 private:
  bool refuseRemoval_;
};

TEST(GetClassNumber, ReadsAndTakesOffTheFirstMatchingClass) {
  struct Case {
    std::vector<std::string> classes;
    int32_t number;
    std::vector<std::string> left;
  };
  // 0 means that no class contains the prefix; 1 is the answer when one does but no number can be
  // read. A class with unreadable digits, or with a value beyond int32 such as 99999999999, stays
  // on the element, while the bare prefix is taken off. The search goes past unreadable classes:
  // in the last case ListLevelx is skipped, ListLevel4 gives 4 and only that class is removed.
  const std::vector<Case> cases = {
      {{"P", "ListLevel3"}, 3, {"P"}},
      {{"ListLevel"}, 1, {}},
      {{"P"}, 0, {"P"}},
      {{"ListLevelx"}, 1, {"ListLevelx"}},
      {{"ListLevel12a"}, 12, {}},
      {{"xListLevel 7"}, 7, {}},
      {{"ListLevel-2"}, -2, {}},
      {{"ListLevel+-2"}, 1, {"ListLevel+-2"}},
      {{"ListLevel99999999999"}, 1, {"ListLevel99999999999"}},
      {{"ListLevelx", "ListLevel4", "ListLevel5"}, 4, {"ListLevelx", "ListLevel5"}},
  };
  for (const Case& c : cases) {
    FakeClasses classes(c.classes);
    EXPECT_EQ(vlmx::GetClassNumber(classes, "ListLevel"), c.number) << c.classes.back();
    EXPECT_EQ(classes.names, c.left) << c.classes.back();
  }
}

TEST(GetClassNumber, RefusedRemovalKeepsTheNumberAndTheClass) {
  FakeClasses classes({"ListLevel3"}, /*refuseRemoval=*/true);
  // The number is read before the removal, so the host's error costs only the clean-up and not the
  // result.
  EXPECT_EQ(vlmx::GetClassNumber(classes, "ListLevel"), 3);
  EXPECT_EQ(classes.names.size(), 1u);
}

class FakeStyle : public vlmx::StyleQueries {
 public:
  std::optional<std::string> QueryAnswer(int32_t code) const override {
    // Checked before the lookup, so a code can fail even without an answer; the default -1 matches
    // none of the codes used here.
    if (code == failingCode) throw std::runtime_error("query failed");
    const auto found = answers.find(code);
    if (found == answers.end()) return std::nullopt;
    return found->second;
  }
  bool SameTextAlign(const vlmx::StyleQueries& other) const override {
    if (alignFails) throw vlmx::StyleHostError("no atom");
    // The cast is valid only because these tests compare one FakeStyle with another.
    return textAlign == static_cast<const FakeStyle&>(other).textAlign;
  }
  std::map<int32_t, std::string> answers;
  std::string textAlign = "left";
  int32_t failingCode = -1;
  bool alignFails = false;
};

TEST(HaveMatchingStyles, ComparesEveryQueryAndTheAlignment) {
  FakeStyle a, b;
  // A query unanswered on both sides counts as equal; one answered on a single side, as set up
  // below, does not.
  a.answers = b.answers = {{0, "x"}, {1, "12"}, {2, "y"}, {3, "700"}, {4, "z"}};  // 5 absent in both
  EXPECT_TRUE(vlmx::HaveMatchingStyles(&a, &b));
  EXPECT_FALSE(vlmx::HaveMatchingStyles(&a, nullptr));
  EXPECT_FALSE(vlmx::HaveMatchingStyles(nullptr, &b));

  // Each variant starts from a fresh copy of b and changes one thing, so every mismatch has a
  // single cause.
  FakeStyle other = b;
  other.answers[4] = "w";
  EXPECT_FALSE(vlmx::HaveMatchingStyles(&a, &other));
  other = b;
  other.answers[5] = "underline";
  EXPECT_FALSE(vlmx::HaveMatchingStyles(&a, &other));
  other = b;
  other.textAlign = "center";
  EXPECT_FALSE(vlmx::HaveMatchingStyles(&a, &other));
}

TEST(HaveMatchingStyles, AnyFailureGivesFalse) {
  // These styles hold no answers and share the default alignment, so they would match if nothing
  // failed; the false below can come only from the error.
  FakeStyle a, b;
  b.failingCode = 3;
  EXPECT_FALSE(vlmx::SameStyleQuery(a, b, 3));
  EXPECT_FALSE(vlmx::HaveMatchingStyles(&a, &b));
  FakeStyle c;
  c.alignFails = true;
  EXPECT_FALSE(vlmx::HaveMatchingStyles(&c, &a));
}

}  // namespace
