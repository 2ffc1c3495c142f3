#include "standins/services/mail/mime_encoding.h"

#include <algorithm>
#include <cstdint>

namespace standins::services {

namespace {

constexpr char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kBase64LineLength = 76;
// Bytes of UTF-8 per encoded word, so that a word stays under 75 characters.
constexpr size_t kWordBytes = 45;
constexpr char kHexDigits[] = "0123456789ABCDEF";
// A plain header text stays well inside the 998 characters a line may hold.
constexpr size_t kPlainHeaderLimit = 900;

std::string Base64(std::string_view bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t chunk = 0;
    for (size_t k = 0; k < 3; ++k) chunk = (chunk << 8) | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0u);
    for (size_t k = 0; k < 4; ++k) out += k <= n ? kBase64Digits[(chunk >> (18 - 6 * k)) & 0x3F] : '=';
  }
  return out;
}

bool IsPrintableAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// The length of the longest prefix of at most `limit` bytes that does not cut a UTF-8 sequence.
size_t WholeCharacters(std::string_view utf8, size_t limit) {
  if (utf8.size() <= limit) return utf8.size();
  size_t end = limit;
  while (end > 0 && (static_cast<uint8_t>(utf8[end]) & 0xC0) == 0x80) --end;
  return end > 0 ? end : limit;
}

bool IsAddressCharacter(char c) {
  static constexpr std::string_view kSpecials = "!#$%&'*+-/=?^_`{|}~.";
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         kSpecials.find(c) != std::string_view::npos;
}

}  // namespace

std::string Base64Lines(std::string_view bytes) {
  const std::string text = Base64(bytes);
  std::string out;
  for (size_t at = 0; at < text.size(); at += kBase64LineLength)
    out += text.substr(at, kBase64LineLength) + "\r\n";
  return out;
}

std::string EncodeHeaderText(std::string_view utf8) {
  if (IsPrintableAscii(utf8) && utf8.size() <= kPlainHeaderLimit && utf8.find("=?") == std::string_view::npos)
    return std::string(utf8);
  std::string out;
  while (!utf8.empty()) {
    const size_t take = WholeCharacters(utf8, kWordBytes);
    if (!out.empty()) out += "\r\n ";
    out += "=?UTF-8?B?" + Base64(utf8.substr(0, take)) + "?=";
    utf8.remove_prefix(take);
  }
  return out;
}

std::string EncodeParameterValue(std::string_view utf8) {
  std::string out = "UTF-8''";
  for (unsigned char c : utf8) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
        c == '_') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 0x0F];
    }
  }
  return out;
}

bool IsPlainAddress(std::string_view address) {
  const size_t at = address.find('@');
  if (at == 0 || at == std::string_view::npos || at + 1 == address.size()) return false;
  if (address.find('@', at + 1) != std::string_view::npos) return false;
  return std::all_of(address.begin(), address.end(),
                     [](char c) { return c == '@' || IsAddressCharacter(c); });
}

}  // namespace standins::services
