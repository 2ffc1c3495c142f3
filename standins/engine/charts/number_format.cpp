#include "standins/engine/charts/number_format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

namespace standins::engine {
namespace {

constexpr double kPercent = 100, kThousand = 1000;
/// More decimals than a label shows; the rest are left out.
constexpr int kMostDecimals = 15;
constexpr char kThousandsSeparator = ',';
/// Doubles hold every whole number below this exactly.
constexpr double kExactIntegers = 9007199254740992.0;

/// The sections of a code, split at the semicolons outside quotes and brackets.
std::vector<std::string_view> Sections(std::string_view code) {
  std::vector<std::string_view> sections;
  bool quoted = false, bracketed = false;
  size_t start = 0;
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '\\' && !quoted) {
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == '[' || c == ']')) {
      bracketed = c == '[';
    } else if (c == ';' && !quoted && !bracketed) {
      sections.push_back(code.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(code.substr(start));
  return sections;
}

/// A section taken apart: the text before and after its digits, and how the digits are shown.
struct NumberPattern {
  std::string before, after;
  int minimumDigits = 0;  ///< whole-number digits shown even where they are zeros
  int decimals = 0;       ///< decimals at most
  int fixedDecimals = 0;  ///< decimals shown even where they are zeros
  bool grouped = false;
  bool hasDigits = false;
  int percents = 0;
  int thousandsScale = 0;  ///< commas after the last digit, each dividing by a thousand
  bool dateOrTime = false;
};

bool IsPlaceholder(char c) { return c == '0' || c == '#' || c == '?'; }

/// The currency or text of a bracket such as "[$€-407]"; empty for a colour or condition.
std::string BracketText(std::string_view inside) {
  if (inside.empty() || inside.front() != '$') return {};
  inside.remove_prefix(1);
  return std::string(inside.substr(0, inside.find('-')));
}

/// Reads the digit placeholders from `at`: the run of 0 # ? , . that they make.
void ReadDigits(std::string_view section, size_t& at, NumberPattern& pattern) {
  bool afterPoint = false;
  int pendingCommas = 0;
  for (; at < section.size(); ++at) {
    const char c = section[at];
    if (IsPlaceholder(c)) {
      if (pendingCommas > 0) pattern.grouped = true;
      pendingCommas = 0;
      if (afterPoint) {
        ++pattern.decimals;
        if (c == '0') pattern.fixedDecimals = pattern.decimals;
      } else if (c == '0') {
        ++pattern.minimumDigits;
      }
    } else if (c == kThousandsSeparator) {
      ++pendingCommas;
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else {
      break;
    }
  }
  pattern.thousandsScale = pendingCommas;
  pattern.hasDigits = true;
}

NumberPattern PatternOf(std::string_view section) {
  NumberPattern pattern;
  for (size_t at = 0; at < section.size();) {
    std::string& text = pattern.hasDigits ? pattern.after : pattern.before;
    const char c = section[at];
    if (c == '"') {
      const size_t end = section.find('"', at + 1);
      text += section.substr(at + 1, (end == std::string_view::npos ? section.size() : end) - at - 1);
      at = end == std::string_view::npos ? section.size() : end + 1;
    } else if (c == '\\' && at + 1 < section.size()) {
      text += section[at + 1];
      at += 2;
    } else if (c == '[') {
      const size_t end = section.find(']', at);
      text += BracketText(
          section.substr(at + 1, (end == std::string_view::npos ? section.size() : end) - at - 1));
      at = end == std::string_view::npos ? section.size() : end + 1;
    } else if (c == '_' || c == '*') {
      // Room as wide as the next character, or that character repeated to fill: a space.
      if (c == '_') text += ' ';
      at += 2;
    } else if ((IsPlaceholder(c) || c == '.') && !pattern.hasDigits) {
      ReadDigits(section, at, pattern);
    } else {
      if (c == '%') ++pattern.percents;
      const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower == 'd' || lower == 'm' || lower == 'y' || lower == 'h' || lower == 's')
        pattern.dateOrTime = true;
      text += c;
      ++at;
    }
  }
  return pattern;
}

/// The whole-number digits with a separator between each group of three.
std::string Grouped(const std::string& digits) {
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += kThousandsSeparator;
    grouped += digits[i];
  }
  return grouped;
}

/// The size of `value` (no sign) in the pattern's digits.
std::string Digits(double size, const NumberPattern& pattern) {
  const int decimals = std::min(pattern.decimals, kMostDecimals);
  // Halves round away from zero, as the spreadsheet rounds them, wherever the digits are exact.
  const double shift = std::pow(10, decimals);
  if (size * shift < kExactIntegers) size = std::round(size * shift) / shift;
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", decimals, size);
  std::string number = text;
  const size_t point = number.find('.');
  std::string whole = number.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : number.substr(point + 1);
  while (static_cast<int>(fraction.size()) > pattern.fixedDecimals && !fraction.empty() &&
         fraction.back() == '0')
    fraction.pop_back();
  if (whole == "0" && pattern.minimumDigits == 0) whole.clear();
  while (static_cast<int>(whole.size()) < pattern.minimumDigits) whole.insert(whole.begin(), '0');
  if (pattern.grouped) whole = Grouped(whole);
  return fraction.empty() ? whole : whole + '.' + fraction;
}

}  // namespace

bool IsGeneralFormat(std::string_view code) {
  if (code.empty() || code == "@") return true;
  constexpr std::string_view kGeneral = "general";
  if (code.size() != kGeneral.size()) return false;
  for (size_t i = 0; i < code.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(code[i])) != kGeneral[i]) return false;
  return true;
}

std::optional<std::string> FormatNumber(double value, std::string_view code) {
  if (IsGeneralFormat(code) || !std::isfinite(value)) return std::nullopt;
  const std::vector<std::string_view> sections = Sections(code);
  // A negative number in its own section shows no minus sign but what that section writes.
  const bool ownNegative = value < 0 && sections.size() > 1;
  std::string_view section = sections.front();
  if (ownNegative) section = sections[1];
  if (value == 0 && sections.size() > 2) section = sections[2];
  const NumberPattern pattern = PatternOf(section);
  if (pattern.dateOrTime || IsGeneralFormat(section)) return std::nullopt;
  if (!pattern.hasDigits) return pattern.before;
  const double size =
      std::abs(value) * std::pow(kPercent, pattern.percents) / std::pow(kThousand, pattern.thousandsScale);
  const std::string digits = Digits(size, pattern);
  const bool minus = value < 0 && !ownNegative && digits.find_first_not_of("0.,") != std::string::npos;
  return (minus ? "-" : "") + pattern.before + digits + pattern.after;
}

}  // namespace standins::engine
