/*
 * Escapes and unescapes query values, bytewise or on whole UTF-16 texts. The text versions share
 * one path: convert to UTF-8, run the byte codec, convert back. A failed conversion or a lack of
 * memory returns the input, so callers get no error signal.
 */
#include "module/media/query_value_escape.h"

#include <cstdint>
#include <optional>

#include "module/media/strict_utf.h"

namespace vlmx {
namespace {

constexpr size_t kMaxTextUnits = 0x7FFFFFFE;
constexpr char kHexDigits[] = "0123456789ABCDEF";

// '%' has to be in the set for unescaping to reverse escaping: "%26" becomes "%2526" and comes
// back as "%26".
bool NeedsEscape(char byte) { return byte == '&' || byte == '+' || byte == '=' || byte == '%'; }

/// The value of one escape digit: letters count on past 9 (so 'z' is 35); anything else is 0.
uint8_t EscapeDigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<uint8_t>(c - '0');
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'Z') return static_cast<uint8_t>(c - 'A' + 10);
  return 0;
}

using ByteCodec = std::string (*)(std::string_view);

/// Applies a byte codec to the UTF-8 form of a text; any failure gives the text back unchanged.
std::u16string ApplyToUtf8(std::u16string_view value, ByteCodec codec) {
  if (value.size() >= kMaxTextUnits) return std::u16string(value);
  try {
    const std::optional<std::string> utf8 = StrictUtf16ToUtf8(value);
    if (!utf8) return std::u16string(value);
    const std::string_view untilZero(utf8->c_str());
    // Unescaping can yield bytes that are not UTF-8: "%FF" gives the lone byte FF, so the text
    // comes back with its escape still in place.
    const std::optional<std::u16string> result = StrictUtf8ToUtf16(codec(untilZero));
    return result ? *result : std::u16string(value);
  } catch (const std::bad_alloc&) {
    return std::u16string(value);
  }
}

}  // namespace

std::string EscapeQueryValue(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char byte : bytes) {
    if (!NeedsEscape(byte)) {
      out += byte;
      continue;
    }
    const uint8_t value = static_cast<uint8_t>(byte);
    // '&' is 0x26, so its two halves index the digits '2' and '6' and give "%26".
    out += '%';
    out += kHexDigits[value >> 4];
    out += kHexDigits[value & 0x0F];
  }
  return out;
}

std::string UnescapeQueryValue(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '%') {
      out += bytes[i];
      continue;
    }
    // For "ab%4" only two bytes are left at the '%', so the result is "ab".
    if (bytes.size() - i < 3) break;
    // The cast drops what exceeds a byte, and the low digit is joined with OR, not added. In "%zz"
    // the high part is 35 * 16 = 560, cut to 48, and 48 | 35 gives 0x33, the character '3'.
    const uint8_t high = static_cast<uint8_t>(EscapeDigitValue(bytes[i + 1]) * 16);
    out += static_cast<char>(high | EscapeDigitValue(bytes[i + 2]));
    i += 2;
  }
  return out;
}

std::u16string EscapeQueryValueText(std::u16string_view value) {
  return ApplyToUtf8(value, EscapeQueryValue);
}

std::u16string UnescapeQueryValueText(std::u16string_view value) {
  return ApplyToUtf8(value, UnescapeQueryValue);
}

}  // namespace vlmx
