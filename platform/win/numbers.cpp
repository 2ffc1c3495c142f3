#include "platform/win/numbers.h"

#include <locale.h>
#include <stdlib.h>

#include <limits>
#include <string>

#include "platform/win/char_classes.h"

namespace win {

namespace {

size_t SkipWhiteSpace(std::u16string_view text) {
  size_t at = 0;
  while (at < text.size() && iswspace(text[at])) ++at;
  return at;
}

int DigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'z') return c - u'a' + 10;
  if (c >= u'A' && c <= u'Z') return c - u'A' + 10;
  return 99;
}

/// The magnitude and sign of an integer, saturated at 2^33 so that clamping stays simple.
struct ParsedInteger {
  bool negative = false;
  uint64_t magnitude = 0;
  size_t consumed = 0;
};

ParsedInteger ParseInteger(std::u16string_view text, int base) {
  ParsedInteger result;
  size_t at = SkipWhiteSpace(text);
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) result.negative = text[at++] == u'-';
  const bool hexPrefix = at + 1 < text.size() && text[at] == u'0' && (text[at + 1] | 0x20) == u'x';
  if ((base == 0 || base == 16) && hexPrefix && at + 2 < text.size() && DigitValue(text[at + 2]) < 16) {
    base = 16, at += 2;
  } else if (base == 0) {
    base = at < text.size() && text[at] == u'0' ? 8 : 10;
  }
  const size_t digitsStart = at;
  constexpr uint64_t kSaturation = uint64_t{1} << 33;
  for (; at < text.size() && DigitValue(text[at]) < base; ++at) {
    result.magnitude = std::min(kSaturation, result.magnitude * static_cast<uint64_t>(base) +
                                                 static_cast<uint64_t>(DigitValue(text[at])));
  }
  result.consumed = at > digitsStart ? at : 0;
  return result;
}

}  // namespace

int32_t wcstol(std::u16string_view text, size_t* consumed, int base) {
  const ParsedInteger parsed = ParseInteger(text, base);
  if (consumed != nullptr) *consumed = parsed.consumed;
  constexpr uint64_t kMaxPositive = std::numeric_limits<int32_t>::max();
  if (parsed.negative) {
    return parsed.magnitude > kMaxPositive + 1
               ? std::numeric_limits<int32_t>::min()
               : static_cast<int32_t>(0 - static_cast<int64_t>(parsed.magnitude));
  }
  return parsed.magnitude > kMaxPositive ? std::numeric_limits<int32_t>::max()
                                         : static_cast<int32_t>(parsed.magnitude);
}

uint32_t wcstoul(std::u16string_view text, size_t* consumed, int base) {
  const ParsedInteger parsed = ParseInteger(text, base);
  if (consumed != nullptr) *consumed = parsed.consumed;
  if (parsed.magnitude > std::numeric_limits<uint32_t>::max()) return std::numeric_limits<uint32_t>::max();
  const auto value = static_cast<uint32_t>(parsed.magnitude);
  return parsed.negative ? 0u - value : value;
}

double wcstod(std::u16string_view text, size_t* consumed) {
  static const locale_t kCLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  const size_t start = SkipWhiteSpace(text);
  std::string ascii;
  for (size_t at = start; at < text.size() && text[at] > 0x20 && text[at] < 0x80; ++at) {
    ascii += static_cast<char>(text[at]);
  }
  char* end = nullptr;
  const double value = strtod_l(ascii.c_str(), &end, kCLocale);
  const auto length = static_cast<size_t>(end - ascii.c_str());
  if (consumed != nullptr) *consumed = length == 0 ? 0 : start + length;
  return value;
}

int32_t _wtoi(std::u16string_view text) { return wcstol(text, nullptr, 10); }

double _wtof(std::u16string_view text) { return wcstod(text, nullptr); }

}  // namespace win
