// Structure-type names made from Word style names, as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace vlmx {

/// The UTF-8 type name of a style name, for the character-style elements and the role map.
/// The name goes straight from Word's UTF-16 to UTF-8: a detour through the ANSI code page,
/// decoded again with the code page of the add-in's interface language, garbles every name
/// that is not ASCII whenever the two code pages differ (an English add-in on a Japanese
/// system), and loses the characters the code page lacks.
std::string EncodeStyleTypeName(std::u16string_view styleName);

}  // namespace vlmx
