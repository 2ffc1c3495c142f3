#include "standins/word/export/html_text.h"

#include "platform/win/text.h"
#include "standins/common/xml_escape.h"

namespace standins::word {

std::string HtmlText(const std::u16string& text) {
  std::u16string kept;
  for (const char16_t c : text)
    if (c >= u' ') kept += c;
  return standins::EscapeXml(win::Utf16ToUtf8(kept));
}

}  // namespace standins::word
