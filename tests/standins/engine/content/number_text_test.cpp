// Numbers in content streams: three decimals at most, rounded as to_chars rounds the exact
// value, whichever way the stream writes them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "standins/engine/content/content_stream.h"

namespace {

using standins::engine::NumberText;

/// What a content stream must write: to_chars with three decimals, less trailing zeros and a
/// sign on zero.
std::string Expected(double value) {
  if (!std::isfinite(value)) return "0";
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  if (written.ec != std::errc()) return "0";
  std::string text(buffer, written.ptr);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

TEST(EngineNumberText, WritesAtMostThreeDecimalsWithoutTrailingZeros) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {-0.0004, "0"},
      {12, "12"},
      {612.5, "612.5"},
      {0.25, "0.25"},
      {-3.1416, "-3.142"},
      {0.0005, "0.001"},
      {1.0625, "1.062"},
      {1.1875, "1.188"},
      {-2.0625, "-2.062"},
      {999.9996, "1000"},
      {1e12, "1000000000000"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
      {1e300, "0"},
  };
  for (const auto& number : cases) {
    SCOPED_TRACE(number.value);
    EXPECT_EQ(NumberText(number.value), number.text);
    EXPECT_EQ(NumberText(number.value), Expected(number.value));
  }
}

// Ties in binary (a sixteenth, say) round to even as to_chars does; every other value rounds to
// the nearest thousandth.
TEST(EngineNumberText, RoundsAsToCharsOverThePageRange) {
  std::mt19937_64 random(28);
  std::uniform_real_distribution<double> points(-2000, 2000);
  std::uniform_int_distribution<int> sixteenths(-32000, 32000);
  for (int i = 0; i < 200000; ++i) {
    const double value = i % 2 == 0 ? points(random) : sixteenths(random) / 16.0 + 0.0005 * (i % 3);
    ASSERT_EQ(NumberText(value), Expected(value)) << value;
  }
}

TEST(EngineNumberText, ShownAdjustmentsAreWrittenLikeOtherNumbers) {
  standins::engine::ContentStream stream;
  stream.Show({{0x41, 0}, {0x42, 1.0625}, {0x1F3, -250}, {0x44, 0.0004}}, 2);
  EXPECT_EQ(stream.Text(), "[<00410042>-1.062<01F3>250<0044>] TJ\n");
}

}  // namespace
