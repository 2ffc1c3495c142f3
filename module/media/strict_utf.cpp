#include "module/media/strict_utf.h"

#include <cstdint>

namespace vlmx {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
    return;
  }
  c -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (c >> 10));
  out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

/// The length of a sequence from its lead byte and the smallest code point it may carry; 0 for a
/// byte that cannot lead.
int SequenceLength(uint8_t lead, char32_t& minimum) {
  if (lead < 0x80) return minimum = 0, 1;
  if ((lead & 0xE0) == 0xC0) return minimum = 0x80, 2;
  if ((lead & 0xF0) == 0xE0) return minimum = 0x800, 3;
  if ((lead & 0xF8) == 0xF0) return minimum = 0x10000, 4;
  return 0;
}

}  // namespace

std::optional<std::string> StrictUtf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsLowSurrogate(c)) return std::nullopt;
    if (IsHighSurrogate(c)) {
      if (i + 1 == text.size() || !IsLowSurrogate(text[i + 1])) return std::nullopt;
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::optional<std::u16string> StrictUtf8ToUtf16(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const uint8_t lead = static_cast<uint8_t>(bytes[i]);
    char32_t minimum = 0;
    const int length = SequenceLength(lead, minimum);
    if (length == 0 || i + length > bytes.size()) return std::nullopt;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const uint8_t next = static_cast<uint8_t>(bytes[i + k]);
      if (!IsContinuation(next)) return std::nullopt;
      c = c << 6 | (next & 0x3F);
    }
    if (c < minimum || c > kMaxCodePoint || IsHighSurrogate(c) || IsLowSurrogate(c)) return std::nullopt;
    AppendUtf16(out, c);
    i += length;
  }
  return out;
}

}  // namespace vlmx
