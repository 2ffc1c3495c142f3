// Case folding for identifiers (member names, ProgIDs), which are ASCII.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace com {

/// One unit with A-Z lowered.
constexpr char16_t FoldAsciiUnit(char16_t c) noexcept {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

/// The text with A-Z lowered; other units stay as they are.
inline std::u16string FoldAsciiCase(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) c = FoldAsciiUnit(c);
  return folded;
}

/// Whether two identifiers are equal without ASCII case.
constexpr bool EqualsAsciiCase(std::u16string_view a, std::u16string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAsciiUnit(a[i]) != FoldAsciiUnit(b[i])) return false;
  }
  return true;
}

/// A hash of an identifier that ignores ASCII case (FNV-1a over the folded units).
constexpr size_t HashAsciiCase(std::u16string_view text) noexcept {
  constexpr size_t kOffsetBasis = 14695981039346656037ull;
  constexpr size_t kPrime = 1099511628211ull;
  size_t hash = kOffsetBasis;
  for (char16_t c : text) hash = (hash ^ FoldAsciiUnit(c)) * kPrime;
  return hash;
}

/// Hash and equality for unordered containers keyed by identifiers without case; transparent, so
/// that a lookup by std::u16string_view makes no string.
struct AsciiCaseHash {
  using is_transparent = void;
  size_t operator()(std::u16string_view text) const noexcept { return HashAsciiCase(text); }
};
struct AsciiCaseEqual {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const noexcept {
    return EqualsAsciiCase(a, b);
  }
};

}  // namespace com
