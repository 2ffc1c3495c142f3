/*
 * Classifies single UTF-16 units with the C library, so the answers follow its current locale.
 */
#include "module/structmodel/char_class.h"

#include <cwctype>

namespace vlmx {

bool IsWideSpace(char16_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; }

bool IsWideLower(char16_t c) { return std::iswlower(static_cast<wint_t>(c)) != 0; }

}  // namespace vlmx
