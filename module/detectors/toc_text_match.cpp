/*
 * Compares a contents line with a heading by the longest stretch of characters they have in
 * common. NormalizedTextsMatch expects both texts to have gone through NormalizeForMatch, the line
 * after CutTocPageNumber, because it compares characters exactly.
 */
#include "module/detectors/toc_text_match.h"

#include <algorithm>
#include <cwctype>
#include <vector>

namespace vlmx {

namespace {

constexpr std::u16string_view kTrailingBlanks = u"\t \r\f";
constexpr char16_t kNoBreakHere = u'\u0083';
constexpr float kHeadingShare = 0.85f;
constexpr float kLineShare = 0.73f;

bool IsLetterOrDigit(char16_t c) {
  return std::iswalpha(static_cast<wint_t>(c)) != 0 || std::iswdigit(static_cast<wint_t>(c)) != 0;
}

}  // namespace

std::optional<std::u16string> CutTocPageNumber(std::u16string_view line) {
  size_t end = line.size();
  while (end > 0 && kTrailingBlanks.find(line[end - 1]) != std::u16string_view::npos) --end;
  while (end > 0 && IsLetterOrDigit(line[end - 1])) --end;
  if (end == 0) return std::nullopt;
  const size_t cut = end - 1;
  // Nothing was passed over, so the line ends in another character, as "Intro..." does, and stays
  // whole. Otherwise the character reached goes too: "Intro 7" becomes "Intro".
  if (cut == line.size() - 1) return std::u16string(line);
  return std::u16string(line.substr(0, cut));
}

std::u16string NormalizeForMatch(std::u16string_view text) {
  std::u16string normalized;
  normalized.reserve(text.size());
  for (const char16_t c : text) {
    if (c == kNoBreakHere) continue;
    const auto lower = static_cast<char16_t>(std::towlower(static_cast<wint_t>(c)));
    if (IsLetterOrDigit(lower)) normalized.push_back(lower);
  }
  return normalized;
}

int32_t LongestCommonSubstring(std::u16string_view a, std::u16string_view b) {
  // One row of the table at a time: a cell is the upper-left cell plus one where the characters agree.
  std::vector<int32_t> previous(b.size() + 1, 0);
  // Column 0 stays zero in both rows, and the other cells are rewritten before they are read, so
  // the swap needs no clearing.
  std::vector<int32_t> current(b.size() + 1, 0);
  int32_t longest = 0;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      current[j] = a[i - 1] == b[j - 1] ? previous[j - 1] + 1 : 0;
      longest = std::max(longest, current[j]);
    }
    std::swap(previous, current);
  }
  return longest;
}

bool NormalizedTextsMatch(std::u16string_view line, std::u16string_view heading) {
  // Two empty texts would otherwise match, with 0 reaching both limits. A 12-character heading
  // found whole matches a line of 16 (11.68 needed) but not of 17 (12.41).
  if (heading.empty()) return false;
  const auto common = static_cast<float>(LongestCommonSubstring(line, heading));
  return common >= kHeadingShare * static_cast<float>(heading.size()) &&
         common >= kLineShare * static_cast<float>(line.size());
}

}  // namespace vlmx
