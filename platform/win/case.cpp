#include "platform/win/case.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace win {

namespace {

icu::UnicodeString ToIcu(std::u16string_view text) {
  return icu::UnicodeString(text.data(), static_cast<int32_t>(text.size()));
}

std::u16string FromIcu(const icu::UnicodeString& text) {
  return std::u16string(text.getBuffer(), static_cast<size_t>(text.length()));
}

}  // namespace

std::u16string FoldCase(std::u16string_view text) { return FromIcu(ToIcu(text).foldCase()); }

std::u16string ToUpper(std::u16string_view text) {
  return FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot()));
}

std::u16string ToLower(std::u16string_view text) {
  return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot()));
}

bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b) { return FoldCase(a) == FoldCase(b); }

int CompareStringOrdinal(std::u16string_view a, std::u16string_view b, bool ignoreCase) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const char16_t x = ignoreCase ? towupper(a[i]) : a[i];
    const char16_t y = ignoreCase ? towupper(b[i]) : b[i];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

char16_t towupper(char16_t c) {
  const UChar32 upper = u_toupper(c);
  return upper <= 0xFFFF ? static_cast<char16_t>(upper) : c;
}

char16_t towlower(char16_t c) {
  const UChar32 lower = u_tolower(c);
  return lower <= 0xFFFF ? static_cast<char16_t>(lower) : c;
}

std::u16string ToUpperAscii(std::u16string_view text) {
  std::u16string result(text);
  for (char16_t& c : result) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return result;
}

std::u16string ToLowerAscii(std::u16string_view text) {
  std::u16string result(text);
  for (char16_t& c : result) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return result;
}

}  // namespace win
