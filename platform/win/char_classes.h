// Character classes of single UTF-16 code units, by Unicode's properties and independent of the
// user's locale, as the wide-character functions of the Windows C runtime answer them.
#pragma once

namespace win {

/// White space: the Unicode White_Space property (blank, tabs, line ends, NBSP, U+2000-U+200A, ...).
bool iswspace(char16_t c);
/// A decimal digit of any script.
bool iswdigit(char16_t c);
/// A letter of any script.
bool iswalpha(char16_t c);
/// A letter or a decimal digit.
bool iswalnum(char16_t c);
/// Punctuation or a symbol.
bool iswpunct(char16_t c);
/// An upper-case letter.
bool iswupper(char16_t c);
/// A lower-case letter.
bool iswlower(char16_t c);
/// A hexadecimal digit 0-9, a-f, A-F.
bool iswxdigit(char16_t c);
/// A control character.
bool iswcntrl(char16_t c);

}  // namespace win
