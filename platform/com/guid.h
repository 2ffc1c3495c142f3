// Globally unique ids of interfaces and classes, and their "{...}" text form.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace com {

/// A 128-bit id, laid out as COM lays it out.
struct GUID {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0;
  uint16_t Data3 = 0;
  uint8_t Data4[8] = {};

  friend constexpr bool operator==(const GUID&, const GUID&) = default;
};

/// An interface id.
using IID = GUID;
/// A class id.
using CLSID = GUID;

/// The all-zero id that Invoke and GetIDsOfNames expect.
inline constexpr IID IID_NULL{};

namespace detail {

constexpr int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

// Reads `digits` hex digits at `pos`; nullopt on a non-digit.
template <typename Char>
constexpr std::optional<uint32_t> ReadHex(std::basic_string_view<Char> text, size_t pos, size_t digits) {
  uint32_t value = 0;
  for (size_t i = 0; i < digits; ++i) {
    const int digit = HexDigit(static_cast<char32_t>(text[pos + i]));
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return value;
}

// The positions of the dashes in "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
inline constexpr size_t kGuidTextLength = 38;
inline constexpr size_t kDashes[] = {9, 14, 19, 24};

template <typename Char>
constexpr bool HasGuidPunctuation(std::basic_string_view<Char> text) {
  if (text.size() != kGuidTextLength || text.front() != '{' || text.back() != '}') return false;
  for (size_t dash : kDashes) {
    if (text[dash] != '-') return false;
  }
  return true;
}

template <typename Char>
constexpr std::optional<GUID> ParseGuidText(std::basic_string_view<Char> text) {
  if (!HasGuidPunctuation(text)) return std::nullopt;
  GUID guid;
  const auto d1 = ReadHex(text, 1, 8);
  const auto d2 = ReadHex(text, 10, 4);
  const auto d3 = ReadHex(text, 15, 4);
  if (!d1 || !d2 || !d3) return std::nullopt;
  guid.Data1 = *d1;
  guid.Data2 = static_cast<uint16_t>(*d2);
  guid.Data3 = static_cast<uint16_t>(*d3);
  constexpr size_t kBytePositions[] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (size_t i = 0; i < 8; ++i) {
    const auto byte = ReadHex(text, kBytePositions[i], 2);
    if (!byte) return std::nullopt;
    guid.Data4[i] = static_cast<uint8_t>(*byte);
  }
  return guid;
}

}  // namespace detail

/// Parses "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" (hex digits in either case); nullopt otherwise.
constexpr std::optional<GUID> ParseGuid(std::u16string_view text) { return detail::ParseGuidText(text); }

/// The id written in a literal; a malformed literal does not compile where a constant is needed.
constexpr GUID GuidFromText(std::string_view literal) {
  const auto guid = detail::ParseGuidText(literal);
  if (!guid) throw std::invalid_argument("malformed GUID literal");
  return *guid;
}

/// The id as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case.
std::u16string GuidToString(const GUID& guid);

}  // namespace com
