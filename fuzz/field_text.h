// Field codes for the field-code fuzz targets: the first byte chooses Word's field type, the
// second how the rest is read (even: one character a byte; odd: UTF-16LE, so that surrogates
// and characters past Latin-1 reach the parsers too).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/word/constants.h"

namespace fuzz_fields {

/// The types the parsers treat apart, and another.
inline constexpr std::array<word::WdFieldType, 6> kFieldTypes = {
    word::WdFieldType::Ref,     word::WdFieldType::PageRef,   word::WdFieldType::Formula,
    word::WdFieldType::NoteRef, word::WdFieldType::Hyperlink, word::WdFieldType::Page};

/// A field type and its code, read from fuzz input.
struct FieldInput {
  word::WdFieldType type = word::WdFieldType::Empty;
  std::u16string code;
};

inline FieldInput ReadFieldInput(const uint8_t* data, size_t size) {
  FieldInput input;
  if (size < 2) return input;
  input.type = kFieldTypes[data[0] % kFieldTypes.size()];
  const bool wide = (data[1] & 1) != 0;
  for (size_t i = 2; i < size; i += wide ? 2 : 1) {
    const bool pair = wide && i + 1 < size;
    input.code.push_back(static_cast<char16_t>(pair ? data[i] | (data[i + 1] << 8) : data[i]));
  }
  return input;
}

inline char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }
inline char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

inline bool HasAsciiUpper(std::u16string_view text) {
  for (const char16_t c : text)
    if (c >= u'A' && c <= u'Z') return true;
  return false;
}

inline bool HasAsciiLower(std::u16string_view text) {
  for (const char16_t c : text)
    if (c >= u'a' && c <= u'z') return true;
  return false;
}

/// Whether `part` stands in `whole` once both are mapped to one letter case.
inline bool ContainsIgnoringAsciiCase(std::u16string_view whole, std::u16string_view part) {
  std::u16string a(whole);
  std::u16string b(part);
  for (char16_t& c : a) c = AsciiLower(c);
  for (char16_t& c : b) c = AsciiLower(c);
  return a.find(b) != std::u16string::npos;
}

}  // namespace fuzz_fields
