// Cutting an element identifier at one of the markers that the Word scan writes into it.
#pragma once

#include <string>
#include <string_view>

namespace vlmx {

/// Cuts `text` before the first occurrence of `marker` ("#y", "bA", "TB", "inTB": plain text);
/// a text without the marker stays as it is.
void TruncateAtMarker(std::u16string& text, std::u16string_view marker);

}  // namespace vlmx
