// Case folding for identifiers (member names, ProgIDs), which are ASCII.
#pragma once

#include <string>
#include <string_view>

namespace com {

/// The text with A-Z lowered; other units stay as they are.
inline std::u16string FoldAsciiCase(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return folded;
}

}  // namespace com
