// Word's numbers for its built-in styles (WdBuiltinStyle), which Styles.Item takes in place of a
// name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace standins::word {

/// The built-in style's name under a WdBuiltinStyle number (-1 "Normal", -2 "Heading 1", ...,
/// -66 "Default Paragraph Font"); nothing for a number not listed.
std::optional<std::u16string_view> BuiltInStyleName(int32_t id);

}  // namespace standins::word
