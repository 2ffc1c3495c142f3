// Text as the HTML export writes it.
#pragma once

#include <string>

namespace standins::word {

/// The paragraph text as UTF-8 with HTML's special characters escaped; marks and other control
/// characters are left out.
std::string HtmlText(const std::u16string& text);

}  // namespace standins::word
