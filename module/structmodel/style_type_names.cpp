/*
 * Copies the view into an owning string and converts that to UTF-8.
 */
#include "module/structmodel/style_type_names.h"

#include "platform/win/text.h"

namespace vlmx {

std::string EncodeStyleTypeName(std::u16string_view styleName) {
  return win::Utf16ToUtf8(std::u16string(styleName));
}

}  // namespace vlmx
