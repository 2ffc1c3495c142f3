// Comparing names without regard to the case of ASCII letters, as style and bookmark names compare.
#pragma once

#include <string>
#include <string_view>

namespace standins::document {

/// Lower-cases the ASCII letters of `text`.
std::u16string FoldAscii(std::u16string_view text);
/// Whether two names are equal ignoring the case of ASCII letters.
bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace standins::document
