// Word's highlight colour indexes as CSS background colours.
#pragma once

#include <cstdint>
#include <string_view>

namespace vlmx {

/// The fixed CSS colour text of a Word highlight colour index (1 black ... 16 grey 25 %); any other
/// index gives the yellow of index 7. Never empty.
std::string_view HighlightIndexToCssColor(int32_t index);

}  // namespace vlmx
