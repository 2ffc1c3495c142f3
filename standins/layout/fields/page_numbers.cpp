/*
 * Writes a page number as decimal digits, roman numerals or repeated letters. `FormatPageNumber`
 * picks the writer, and the roman and letter writers hand zero and negative numbers to `Decimal`,
 * since neither has a form for them.
 */
#include "standins/layout/fields/page_numbers.h"

#include <array>
#include <utility>

namespace standins::layout {
namespace {

constexpr int32_t kLettersInAlphabet = 26;

std::u16string Decimal(int32_t number) {
  std::u16string text;
  const bool negative = number < 0;
  // Widened before it is negated, because the lowest 32-bit value has no positive counterpart in
  // 32 bits.
  int64_t value = negative ? -static_cast<int64_t>(number) : number;
  // Digits come out last first and go in at the front: 407 gives "7", "07", "407". The test stands
  // at the end so that 0 still writes one digit.
  do {
    text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value > 0);
  if (negative) text.insert(text.begin(), u'-');
  return text;
}

std::u16string Roman(int32_t number, bool upper) {
  if (number <= 0) return Decimal(number);
  // The order must stay descending, with pairs such as "cm" and "iv" between the single letters,
  // because the loop below takes the largest value that fits: 1994 becomes "m", "cm", "xc", "iv".
  static constexpr std::array<std::pair<int32_t, std::u16string_view>, 13> kNumerals = {{{1000, u"m"},
                                                                                         {900, u"cm"},
                                                                                         {500, u"d"},
                                                                                         {400, u"cd"},
                                                                                         {100, u"c"},
                                                                                         {90, u"xc"},
                                                                                         {50, u"l"},
                                                                                         {40, u"xl"},
                                                                                         {10, u"x"},
                                                                                         {9, u"ix"},
                                                                                         {5, u"v"},
                                                                                         {4, u"iv"},
                                                                                         {1, u"i"}}};
  std::u16string text;
  for (const auto& [value, numeral] : kNumerals) {
    // Nothing stands above 1000, so larger numbers repeat "m": 4000 is "mmmm".
    for (; number >= value; number -= value) text += numeral;
  }
  if (upper) {
    // The numerals hold only lowercase ASCII letters, so one fixed distance turns each into its
    // capital.
    for (char16_t& unit : text) unit = static_cast<char16_t>(unit - u'a' + u'A');
  }
  return text;
}

// Letters repeat past z: 27 is "aa", 28 "bb".
std::u16string Letters(int32_t number, bool upper) {
  if (number <= 0) return Decimal(number);
  // Counting from `number - 1` keeps z in the first round: 26 gives 25 / 26 + 1 = 1 letter at
  // place 25, "z", and 53 gives 52 / 26 + 1 = 3 letters at place 0, "aaa".
  const int32_t repeat = (number - 1) / kLettersInAlphabet + 1;
  const char16_t letter = static_cast<char16_t>((upper ? u'A' : u'a') + (number - 1) % kLettersInAlphabet);
  return std::u16string(static_cast<size_t>(repeat), letter);
}

}  // namespace

std::u16string FormatPageNumber(int32_t number, NumberFormat format) {
  switch (format) {
    case NumberFormat::UpperRoman:
      return Roman(number, true);
    case NumberFormat::LowerRoman:
      return Roman(number, false);
    case NumberFormat::UpperLetter:
      return Letters(number, true);
    case NumberFormat::LowerLetter:
      return Letters(number, false);
    // Leaves the switch for the return below, which also serves a value that matches no case.
    case NumberFormat::Decimal:
      break;
  }
  return Decimal(number);
}

}  // namespace standins::layout
