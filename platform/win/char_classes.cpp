#include "platform/win/char_classes.h"

#include <unicode/uchar.h>

namespace win {

bool iswspace(char16_t c) { return u_isUWhiteSpace(c); }

bool iswdigit(char16_t c) { return u_isdigit(c); }

bool iswalpha(char16_t c) { return u_isalpha(c); }

bool iswalnum(char16_t c) { return u_isalpha(c) || u_isdigit(c); }

bool iswpunct(char16_t c) {
  const auto mask = U_MASK(u_charType(c));
  return (mask & (U_GC_P_MASK | U_GC_S_MASK)) != 0;
}

bool iswupper(char16_t c) { return u_isupper(c); }

bool iswlower(char16_t c) { return u_islower(c); }

bool iswxdigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool iswcntrl(char16_t c) { return u_iscntrl(c); }

}  // namespace win
