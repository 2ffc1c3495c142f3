// Small text services of the CSS styling: alignment words and white space.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vlmx {

/// The "text-align" word of a Word paragraph alignment: 1 "center", 2 "right", 3 "justify", any
/// other value "left".
std::string_view TextAlignName(int32_t alignment);

/// Removes the white space (space, tab, line feed, vertical tab, form feed, carriage return) at
/// the start of a text.
void TrimLeadingSpace(std::string& text);

}  // namespace vlmx
