// CCharStyle: text in a Word character style, as an element of the style's own type.
#pragma once

#include <string_view>

#include "module/structmodel/span.h"

namespace vlmx {

/// An element whose type is the UTF-8 type name of a Word character style's name; the role map
/// later maps it to "Span".
class CCharStyle : public CSpan {
 public:
  explicit CCharStyle(std::u16string_view styleName);
};

}  // namespace vlmx
