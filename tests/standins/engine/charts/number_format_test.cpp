// Chart labels show numbers as their format codes ask: decimals, separators, percentages,
// scaling, currency and literal text, with sections for negative numbers and zero.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "standins/engine/charts/number_format.h"

namespace {

using standins::engine::FormatNumber;

TEST(ChartNumberFormat, NumbersAreShownAsTheirCodeAsks) {
  const struct {
    const char* code;
    double value;
    const char* shown;
  } cases[] = {
      {"0", 2.5, "3"},
      {"0.00", 2, "2.00"},
      {"0.0#", 1.25, "1.25"},
      {"0.0#", 1.2, "1.2"},
      {"#,##0", 1234567.4, "1,234,567"},
      {"#,##0.00", -1234.5, "-1,234.50"},
      {"0%", 0.256, "26%"},
      {"0.0%", 0.5, "50.0%"},
      {"#,##0,\"K\"", 12500, "13K"},
      {"\"$\"#,##0.00", 1234.5, "$1,234.50"},
      {"[$€-407]#,##0.00", 3, "€3.00"},
      {"#,##0 \"kr\"", 1000, "1,000 kr"},
      {"[Red]0.0", 4, "4.0"},
      {"0.00;(0.00)", -3, "(3.00)"},
      {"0;-0;\"none\"", 0, "none"},
      {"_(\"$\"* #,##0_)", 5, " $5 "},
      {"#.##", 0.5, ".5"},
      {"0.00", -0.001, "0.00"},
  };
  for (const auto& format : cases) {
    SCOPED_TRACE(format.code);
    EXPECT_EQ(FormatNumber(format.value, format.code), std::optional<std::string>(format.shown));
  }
}

TEST(ChartNumberFormat, GeneralCodesDatesAndNonNumbersAreLeftAsTheyStand) {
  for (const char* code : {"", "General", "general", "@", "m/d/yyyy", "h:mm"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(FormatNumber(1.5, code), std::nullopt);
  }
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0.00"), std::nullopt);
  EXPECT_EQ(FormatNumber(std::nan(""), "0.00"), std::nullopt);
  // The largest numbers still fit.
  EXPECT_EQ(FormatNumber(1e308, "#,##0.00").value_or("").size(), 309u + 102u + 3u);
}

}  // namespace
