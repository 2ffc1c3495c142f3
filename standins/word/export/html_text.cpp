#include "standins/word/export/html_text.h"

#include "platform/win/text.h"

namespace standins::word {

std::string HtmlText(const std::u16string& text) {
  std::u16string kept;
  for (const char16_t c : text)
    if (c >= u' ') kept += c;
  std::string escaped;
  for (const char c : win::Utf16ToUtf8(kept)) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace standins::word
