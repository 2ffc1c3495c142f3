#include "module/sharing/percent_encode_component.h"

#include <array>
#include <cstdint>

namespace vlmx {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

constexpr std::array<bool, 256> MakeKeptBytes() {
  std::array<bool, 256> kept{};
  for (int c = 'A'; c <= 'Z'; ++c) kept[c] = true;
  for (int c = 'a'; c <= 'z'; ++c) kept[c] = true;
  for (int c = '0'; c <= '9'; ++c) kept[c] = true;
  for (char c : std::string_view("!'()*+,-.[]_")) kept[static_cast<uint8_t>(c)] = true;
  return kept;
}

constexpr std::array<bool, 256> kKeptBytes = MakeKeptBytes();

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool StartsEscape(std::string_view text, size_t at) {
  return text[at] == '%' && at + 2 < text.size() && IsHexDigit(text[at + 1]) && IsHexDigit(text[at + 2]);
}

void AppendEscape(std::string& out, uint8_t byte) {
  out += '%';
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0x0F];
}

std::string Encode(std::string_view text, bool keepEscapes) {
  std::string out;
  out.reserve(text.size() * 3);
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<uint8_t>(text[i]);
    if (kKeptBytes[byte] || (keepEscapes && StartsEscape(text, i)))
      out += text[i];
    else
      AppendEscape(out, byte);
  }
  return out;
}

}  // namespace

std::optional<std::string> PercentEncodeComponent(const char* source, size_t length) {
  if (source == nullptr || length < 1) return std::nullopt;
  return Encode(std::string_view(source, length), true);
}

std::string PercentEncodeText(std::string_view text) { return Encode(text, false); }

}  // namespace vlmx
