#include "standins/pdflib/documents/pdf_syntax.h"

#include "standins/pdflib/content/content_syntax.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace standins::pdflib {
namespace {

constexpr int kRealDecimals = 4;
/// A string is written in hex when more than one byte in this many is not printable.
constexpr size_t kHexWhenUnprintableOneIn = 5;
constexpr unsigned char kLastPrintable = 126;

bool IsPrintable(unsigned char byte) { return byte >= ' ' && byte <= kLastPrintable; }

/// Whether a byte reads well in a literal string: a printable one or a white-space escape.
bool ReadsAsText(unsigned char byte) {
  return IsPrintable(byte) || (byte != 0 && std::strchr("\n\r\t\b\f", byte) != nullptr);
}

bool PrefersHex(std::string_view bytes) {
  size_t unprintable = 0;
  for (unsigned char byte : bytes) {
    if (!ReadsAsText(byte)) ++unprintable;
  }
  return unprintable * kHexWhenUnprintableOneIn > bytes.size();
}

/// The escape of a byte inside a literal string, or 0 when it stands as it is.
char EscapeOf(unsigned char byte) {
  switch (byte) {
    case '\n':
      return 'n';
    case '\r':
      return 'r';
    case '\t':
      return 't';
    case '\b':
      return 'b';
    case '\f':
      return 'f';
    case '(':
    case ')':
    case '\\':
      return static_cast<char>(byte);
    default:
      return 0;
  }
}

void AppendOctalEscape(std::string& out, unsigned char byte) {
  out.push_back('\\');
  out.push_back(static_cast<char>('0' + (byte >> 6)));
  out.push_back(static_cast<char>('0' + ((byte >> 3) & 7)));
  out.push_back(static_cast<char>('0' + (byte & 7)));
}

void AppendLiteralString(std::string& out, std::string_view bytes) {
  out.push_back('(');
  for (unsigned char byte : bytes) {
    if (const char escape = EscapeOf(byte); escape != 0) {
      out.push_back('\\');
      out.push_back(escape);
    } else if (IsPrintable(byte)) {
      out.push_back(static_cast<char>(byte));
    } else {
      AppendOctalEscape(out, byte);
    }
  }
  out.push_back(')');
}

void TrimTrailingZeros(std::string& out, size_t start) {
  if (out.find('.', start) == std::string::npos) return;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
}

}  // namespace

void AppendString(std::string& out, std::string_view bytes) {
  if (PrefersHex(bytes)) {
    AppendHexString(out, bytes);
  } else {
    AppendLiteralString(out, bytes);
  }
}

void AppendInteger(std::string& out, int64_t value) {
  std::array<char, 24> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  out.append(digits.data(), result.ptr);
}

void AppendReal(std::string& out, double value) {
  if (!std::isfinite(value)) value = 0;
  // Fixed notation with a few decimals reaches at most 309 integer digits.
  std::array<char, 330> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                    std::chars_format::fixed, kRealDecimals);
  const size_t start = out.size();
  out.append(digits.data(), result.ptr);
  TrimTrailingZeros(out, start);
}

}  // namespace standins::pdflib
