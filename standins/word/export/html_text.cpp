/*
 * Works in two passes: control characters are dropped from the UTF-16 text first, then the UTF-8
 * copy is escaped. Each pass first tests whether it has anything to do.
 */
#include "standins/word/export/html_text.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/win/text.h"
#include "standins/common/xml_escape.h"

namespace standins::word {

namespace {

bool IsControl(char16_t c) { return c < u' '; }

bool NeedsEscape(char c) { return c == '&' || c == '<' || c == '>' || c == '"'; }

/// The text without its marks and other control characters; most paragraphs have none.
std::u16string_view WithoutControls(const std::u16string& text, std::u16string& kept) {
  // The view points into `text` here and into `kept` below, so both must outlive it.
  if (std::none_of(text.begin(), text.end(), IsControl)) return text;
  kept.reserve(text.size());
  std::remove_copy_if(text.begin(), text.end(), std::back_inserter(kept), IsControl);
  return kept;
}

}  // namespace

std::string HtmlText(const std::u16string& text) {
  std::u16string kept;
  std::string utf8 = win::Utf16ToUtf8(WithoutControls(text, kept));
  if (std::none_of(utf8.begin(), utf8.end(), NeedsEscape)) return utf8;
  return standins::EscapeXml(utf8);
}

}  // namespace standins::word
