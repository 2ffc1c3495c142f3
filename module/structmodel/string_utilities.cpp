/*
 * Helpers that work on their own copies of the arguments and keep no state between calls. The
 * wide-character tests judge one UTF-16 unit at a time, so the two halves of a surrogate pair are
 * tested separately.
 */
#include "module/structmodel/string_utilities.h"

#include <algorithm>
#include <array>
#include <regex>
#include <sstream>

#include "platform/win/char_classes.h"

namespace vlmx {

namespace {

using ByteSet = std::array<bool, 256>;

// The cast matters where char is signed: a byte such as 0xE9 would otherwise give a negative
// index.
ByteSet MakeByteSet(const std::string& set) {
  ByteSet table{};
  for (const char c : set) table[static_cast<unsigned char>(c)] = true;
  return table;
}

// Skips leading white space and stops at the first non-digit: "12pt" gives 12, "x" gives 0, and a
// number outside the 32-bit range also gives 0.
int32_t ReadLeadingInteger(const std::string& token) {
  std::istringstream stream(token);
  int32_t value = 0;
  stream >> value;
  return stream.fail() ? 0 : value;
}

}  // namespace

bool IsAllWhitespace(std::u16string s) {
  return std::all_of(s.begin(), s.end(), [](char16_t c) { return win::iswspace(c); });
}

bool ContainsLowercaseLetter(std::u16string s) {
  return std::any_of(s.begin(), s.end(), [](char16_t c) { return win::iswlower(c); });
}

int32_t CountOccurrences(std::u16string text, std::u16string needle) {
  int32_t count = 0;
  for (std::size_t at = text.find(needle); at != std::u16string::npos; at = text.find(needle, at + 1)) {
    ++count;
    // Only an empty needle can match at the end; in "ab" it matches at 0, 1 and 2, giving 3.
    if (at == text.size()) break;
  }
  return count;
}

bool RegexSearch(std::string text, std::string pattern) {
  return std::regex_search(text, std::regex(pattern, std::regex::ECMAScript));
}

std::vector<int32_t> SplitIntegers(std::string text, char delimiter) {
  std::vector<int32_t> numbers;
  std::istringstream stream(text);
  // With ',' the text "3,,x,5" gives 3, 0, 5: the empty token is dropped, but "x" keeps its place.
  for (std::string token; std::getline(stream, token, delimiter);) {
    if (!token.empty()) numbers.push_back(ReadLeadingInteger(token));
  }
  return numbers;
}

bool EndsWith(std::string text, std::string suffix) {
  return suffix.size() <= text.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string TrimCharacters(std::string text, std::string set) {
  const ByteSet trimmed = MakeByteSet(set);
  const auto keep = [&](char c) { return !trimmed[static_cast<unsigned char>(c)]; };
  const auto first = std::find_if(text.begin(), text.end(), keep);
  // base() points one past the last kept character. If every character is trimmed, first is the
  // end and last the beginning, so the test below yields an empty string.
  const auto last = std::find_if(text.rbegin(), text.rend(), keep).base();
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace vlmx
