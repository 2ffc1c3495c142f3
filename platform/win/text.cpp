/*
 * Both conversions go through an ICU string, which substitutes malformed input rather than
 * failing, and both work by length, so embedded NULs are kept.
 */
#include "platform/win/text.h"

#include <unicode/unistr.h>

namespace win {

std::u16string Utf8ToUtf16(std::string_view utf8) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), utf8.size()));
  return std::u16string(text.getBuffer(), text.getBuffer() + text.length());
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  const icu::UnicodeString text(utf16.data(), static_cast<int32_t>(utf16.size()));
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}

}  // namespace win
