/*
 * Feeds single CSS declarations to ApplyCssProperty and compares the complete, ordered list of
 * writes that reach a recording style. Shorthands have to arrive as one write for each side,
 * lengths as number/unit and other values as quoted text. The helpers build the expected lists,
 * since a border alone can give twelve writes. Later cases make the number unreadable or let the
 * style refuse a write, to fix how much of a declaration still gets through.
 */
#include "module/styling/css_declaration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/module/styling_css/recording_style.h"

namespace {

using ::testing::ElementsAreArray;
using testing_css::RecordingStyle;

// Colour words inside a border shorthand arrive normalised to these texts, whereas border-color
// passes its words on as written: red stays red.
constexpr const char* kRed = "rgb(255.000000, 0.000000, 0.000000)";
constexpr const char* kBlack = "rgb(0.000000, 0.000000, 0.000000)";

// Quotes mark a text write; a length write is recorded without them, so a value sent through the
// wrong setter fails the comparison.
std::string Text(const std::string& property, const std::string& text) {
  return property + "='" + text + "'";
}

// Widths go top, right, bottom, left, but styles and colours go left, right, top, bottom, hence
// the flag. The value is appended as it is, so callers add the quotes for text themselves.
std::vector<std::string> FourSides(const std::string& suffix, const std::string& value, bool leftFirst) {
  const char* topFirst[] = {"border-top", "border-right", "border-bottom", "border-left"};
  const char* left[] = {"border-left", "border-right", "border-top", "border-bottom"};
  std::vector<std::string> out;
  // The conditional keeps the array type only because both lists have four entries; with different
  // lengths it would decay to a pointer and the loop would not compile.
  for (const char* side : leftFirst ? left : topFirst)
    out.push_back(std::string(side) + suffix + "=" + value);
  return out;
}

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

struct DeclarationCase {
  const char* property;
  const char* value;
  // Compared element by element, so the order counts and an empty list means that nothing may be
  // written.
  std::vector<std::string> writes;
};

class ApplyCssPropertyTest : public ::testing::TestWithParam<DeclarationCase> {};

TEST_P(ApplyCssPropertyTest, WritesTheLonghandProperties) {
  RecordingStyle style;
  vlmx::ApplyCssProperty(style, GetParam().property, GetParam().value);
  EXPECT_THAT(style.writes, ElementsAreArray(GetParam().writes))
      << GetParam().property << ": " << GetParam().value;
}

// The unit after the slash is the enum's number: 0 other, 1 percent, 2 pixels, 3 points, 4 em.
// Three border words are sorted by text before they get their roles, and the last of a role wins:
// in "red blue 1px" red follows blue, and in "thin solid red" thin follows red, is no known colour
// and gives black. Four words write nothing. In lengths a minus anywhere in the run negates the
// number, so 1-0px is -10, and units match by exact case, so 12PX falls to other.
INSTANTIATE_TEST_SUITE_P(
    Declarations, ApplyCssPropertyTest,
    ::testing::Values(
        DeclarationCase{"border", "1px solid red",
                        Concat({FourSides("-width", "1/2", false), FourSides("-style", "'solid'", true),
                                FourSides("-color", std::string("'") + kRed + "'", true)})},
        DeclarationCase{"border", "solid windowtext 1.0pt",
                        Concat({FourSides("-width", "1/3", false), FourSides("-style", "'solid'", true)})},
        DeclarationCase{"border", "none", FourSides("-style", "'none'", true)},
        DeclarationCase{"border-left",
                        "2pt dashed #FF0000",
                        {"border-left-width=2/3", Text("border-left-style", "dashed"),
                         Text("border-left-color", "#FF0000")}},
        DeclarationCase{"border", "solid solid red",
                        Concat({FourSides("-width", "''", false), FourSides("-style", "''", true),
                                FourSides("-color", "''", true)})},
        DeclarationCase{"border", "red blue 1px",
                        Concat({FourSides("-width", "1/2", false), FourSides("-style", "''", true),
                                FourSides("-color", std::string("'") + kRed + "'", true)})},
        DeclarationCase{"border", "thin solid red",
                        Concat({FourSides("-width", "''", false), FourSides("-style", "'solid'", true),
                                FourSides("-color", std::string("'") + kBlack + "'", true)})},
        DeclarationCase{"border", "1px 2px",
                        Concat({FourSides("-width", "1/2", false), FourSides("-width", "'2px'", true)})},
        DeclarationCase{"border", "1px solid red blue", {}},
        DeclarationCase{"border-top", "dotted", {Text("border-top-style", "dotted")}},
        DeclarationCase{"border-color",
                        "red green",
                        {Text("border-top-color", "red"), Text("border-right-color", "green"),
                         Text("border-bottom-color", "red"), Text("border-left-color", "green")}},
        DeclarationCase{"border-style",
                        "solid",
                        {Text("border-top-style", "solid"), Text("border-right-style", "solid"),
                         Text("border-bottom-style", "solid"), Text("border-left-style", "solid")}},
        DeclarationCase{"border-width",
                        "1px 2px 3px",
                        {"border-top-width=1/2", "border-right-width=2/2", "border-bottom-width=3/2",
                         "border-left-width=2/2"}},
        DeclarationCase{"padding",
                        "5%",
                        {"padding-top=5/1", "padding-right=5/1", "padding-bottom=5/1", "padding-left=5/1"}},
        DeclarationCase{"margin",
                        "1in",
                        {"margin-top=72/3", "margin-right=72/3", "margin-bottom=72/3", "margin-left=72/3"}},
        DeclarationCase{"margin",
                        "0 auto",
                        {"margin-top=0/3", Text("margin-right", "auto"), "margin-bottom=0/3",
                         Text("margin-left", "auto")}},
        DeclarationCase{"width", "-10px", {"width=-10/2"}},
        DeclarationCase{"width", "1-0px", {"width=-10/2"}}, DeclarationCase{"width", ".5em", {"width=0.5/4"}},
        DeclarationCase{"width", "3rem", {"width=3/4"}},
        DeclarationCase{"line-height", "1.5", {"line-height=1.5/3"}},
        DeclarationCase{"width", "12PX", {"width=12/0"}},
        DeclarationCase{"width", "1.2.3cm", {"width=1.2/0"}},
        DeclarationCase{"width", "2px 3px", {"width=2/0"}},
        DeclarationCase{"text-align", "center", {Text("text-align", "center")}},
        DeclarationCase{"font-family", "Times New Roman", {Text("font-family", "Times")}},
        DeclarationCase{"font-family", "  Arial  Black", {Text("font-family", "  Arial")}},
        DeclarationCase{"color", "windowtext", {}}, DeclarationCase{"color", "", {}},
        DeclarationCase{"color", "   ", {}}));

TEST(ApplyCssProperty, NumberWithoutDigitThrowsAndWritesNothing) {
  RecordingStyle style;
  EXPECT_THROW(vlmx::ApplyCssProperty(style, "width", "."), std::invalid_argument);
  // The first margin value is readable, yet the final check finds no write: the values are parsed
  // before any side is set, so a bad one cannot leave a half-applied box.
  EXPECT_THROW(vlmx::ApplyCssProperty(style, "margin", "1px ..px"), std::invalid_argument);
  // Sixty nines are about 1e60, past the largest float of about 3.4e38, so this fails on range and
  // not for lack of digits.
  EXPECT_THROW(vlmx::ApplyCssProperty(style, "width", std::string(60, '9') + "px"), std::out_of_range);
  EXPECT_TRUE(style.writes.empty());
}

TEST(ApplyCssProperty, RefusedWidthSkipsOnlyTheRemainingWidths) {
  // Only attempt 1, the right width, is refused; a later attempt would be recorded. That the
  // bottom and left widths are missing therefore shows that they were not tried, while the styles
  // and colours run on as separate groups.
  RecordingStyle style(/*refuseWrite=*/1);
  vlmx::ApplyCssProperty(style, "border", "1px solid red");
  EXPECT_THAT(style.writes,
              ElementsAreArray(Concat({{"border-top-width=1/2"},
                                       FourSides("-style", "'solid'", true),
                                       FourSides("-color", std::string("'") + kRed + "'", true)})));
}

TEST(ApplyCssProperty, RefusedPlainWriteReturnsNormally) {
  // Attempt 0 is the only write of this declaration, so the host's refusal is swallowed and the
  // property stays unset.
  RecordingStyle style(/*refuseWrite=*/0);
  EXPECT_NO_THROW(vlmx::ApplyCssProperty(style, "width", "10px"));
  EXPECT_TRUE(style.writes.empty());
}

TEST(SplitCssValueWords, SplitsAtSpacesOnlyAndDropsWindowText) {
  // A tab does not separate words, and runs of spaces yield no empty ones. Dropping windowtext
  // here is why a border that names it gets no colour writes.
  EXPECT_THAT(vlmx::SplitCssValueWords("  a\tb  windowtext c "), ElementsAreArray({"a\tb", "c"}));
}

}  // namespace
