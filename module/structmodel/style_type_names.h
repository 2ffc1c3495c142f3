// Structure-type names made from Word style names, as UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vlmx {

/// Gives the add-in's UI language index (0 to 14 are known); asked only for text that is not
/// ASCII. The conversion context answers it through its strings object, dispatch id 4, and
/// throws E_POINTER when it holds none.
using UiLanguageSource = std::function<int32_t()>;

/// The UTF-8 form of a NUL-free text in the ANSI code page, decoded with the code page of the
/// add-in's UI language (the process's ANSI code page for an unknown index). ASCII text is
/// copied as it is, without asking for the language.
std::string EncodePdfTextString(std::string_view ansiText, const UiLanguageSource& uiLanguage);

/// The UTF-8 type name of a style name: EncodePdfTextString of its ANSI form when the name
/// survives the ANSI code page, else the name's own UTF-8 form (so that no type name comes out
/// garbled or empty). The character-style elements and the role map both use it.
std::string EncodeStyleTypeName(std::u16string_view styleName, const UiLanguageSource& uiLanguage);

}  // namespace vlmx
