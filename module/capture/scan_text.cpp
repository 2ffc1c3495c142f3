/*
 * Makes the scan's narrow map keys, whose bytes depend on the system's ANSI code page, and lowers
 * ASCII letters without using the locale.
 */
#include "module/capture/scan_text.h"

#include "platform/win/code_pages.h"

namespace vlmx {

std::string NarrowScanKey(std::u16string_view text) { return win::WideToMultiByte(win::GetACP(), text); }

std::u16string LowerAsciiLetters(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return lower;
}

}  // namespace vlmx
