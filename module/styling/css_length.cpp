#include "module/styling/css_length.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace vlmx {
namespace {

constexpr float kPointsPerInch = 72.0f;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct NumericRun {
  std::string digits;  // digits and points, minus signs left out
  bool negative = false;
  size_t end = 0;  // offset of the first character after the run
};

NumericRun ScanNumericRun(std::string_view text) {
  NumericRun run;
  for (; run.end < text.size(); ++run.end) {
    const char c = text[run.end];
    if (IsDigit(c) || c == '.') {
      run.digits += c;
    } else if (c == '-') {
      run.negative = true;
    } else {
      break;
    }
  }
  return run;
}

/// The longest readable prefix of digits and points as a float; the messages are those of the
/// standard conversion that the parser has always matched.
float ReadFloatPrefix(const std::string& digits) {
  float value = 0.0f;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::invalid_argument) throw std::invalid_argument("invalid stof argument");
  if (error == std::errc::result_out_of_range) throw std::out_of_range("stof argument out of range");
  return value;
}

CssLength WithUnit(float number, std::string_view rest) {
  if (rest == "px") return {number, CssUnit::kPixels};
  if (rest == "pt") return {number, CssUnit::kPoints};
  if (rest == "em" || rest == "rem") return {number, CssUnit::kEm};
  if (rest == "%") return {number, CssUnit::kPercent};
  if (rest == "in") return {number * kPointsPerInch, CssUnit::kPoints};
  if (rest.empty()) return {number, CssUnit::kPoints};
  return {number, CssUnit::kOther};
}

}  // namespace

std::optional<CssLength> ParseCssLength(std::string_view text) {
  const NumericRun run = ScanNumericRun(text);
  if (run.digits.empty()) return std::nullopt;
  CssLength length = WithUnit(ReadFloatPrefix(run.digits), text.substr(run.end));
  if (run.negative) length.number *= -1.0f;
  return length;
}

bool StartsLikeCssLength(std::string_view word) {
  return !word.empty() && (IsDigit(word[0]) || word[0] == '.');
}

}  // namespace vlmx
