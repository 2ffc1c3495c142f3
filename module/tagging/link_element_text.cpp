/*
 * Parses a link element's text without changing it. The narrow form serves the shape-link test,
 * while the media-key functions detect the key, read its id and tell where the remaining text
 * starts. HasMediaKey should be asked first, because 0 from MediaKeyId or MediaKeyEnd is also the
 * answer for text without a key.
 */
#include "module/tagging/link_element_text.h"

#include "module/marking/document_compatibility.h"
#include "platform/win/char_classes.h"

namespace vlmx {

namespace {

constexpr std::u16string_view kKeyEnd = u"}:";

template <typename Text>
bool BeginsWithKey(Text text, Text keyEnd) {
  return !text.empty() && text.front() == '{' && text.find(keyEnd) != Text::npos;
}

}  // namespace

std::string NarrowLinkText(std::u16string_view text) {
  std::string narrow(text.size(), '\0');
  // Dropping the high byte lets different texts collide: U+0141 and "A" both become 0x41.
  for (size_t i = 0; i < text.size(); ++i) narrow[i] = static_cast<char>(text[i] & 0xFF);
  return narrow;
}

bool IsShapeLinkText(std::string_view narrow, int32_t compatibilityMode) {
  return compatibilityMode <= kLastShapeLinkCompatibilityMode &&
         narrow.find("#y") != std::string_view::npos && narrow.find("#yIS") == std::string_view::npos;
}

bool HasMediaKey(std::u16string_view text) { return BeginsWithKey(text, kKeyEnd); }

bool HasMediaKey(std::string_view narrow) { return BeginsWithKey(narrow, std::string_view("}:")); }

// As "{%ld}:" reads it: blanks, a sign and digits after the brace; the rest is not checked.
int32_t MediaKeyId(std::u16string_view text) {
  if (text.empty() || text.front() != u'{') return 0;
  size_t i = 1;
  while (i < text.size() && win::iswspace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  int64_t value = 0;
  const size_t digitsStart = i;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Checked after each digit, long before the 64-bit value could overflow; the limit applies to
    // the magnitude, so -2147483648 yields 0 as well.
    if (value > INT32_MAX) return 0;
  }
  if (i == digitsStart) return 0;
  return static_cast<int32_t>(negative ? -value : value);
}

size_t MediaKeyEnd(std::u16string_view text) {
  const size_t end = text.find(kKeyEnd);
  // For "{12}:ab" the key end is found at 3, so the result is 5.
  return end == std::u16string_view::npos ? 0 : end + kKeyEnd.size();
}

}  // namespace vlmx
