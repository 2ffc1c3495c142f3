// The texts that the marking types into Word and the tagging reads back: the object marker of
// alternative texts, the runs of "s" written into paragraph IDs, and the marker-run kind codes.
#pragma once

#include <string>
#include <string_view>

namespace vlmx {

/// Prefix of the alternative texts of marked shapes and inline objects.
inline constexpr std::u16string_view g_bstrObjectMarker = u"___PendVLMXTS";

/// A paragraph ID of "s" repeated 128 times: linked character styles.
extern const std::u16string g_bstrParaId128;
/// A paragraph ID of "s" repeated 64 times: comments and outline text.
extern const std::u16string g_bstrParaId64;
/// A paragraph ID of "s" repeated 256 times: outline text.
extern const std::u16string g_bstrParaId256;

/// Kind codes of the marker runs, typed in the marker font around the text they mark.
namespace marker_code {
inline constexpr std::u16string_view CharacterStyle = u"T";
inline constexpr std::u16string_view Comment = u"C";
inline constexpr std::u16string_view EndnoteReference = u"D";
inline constexpr std::u16string_view FootnoteReference = u"F";
inline constexpr std::u16string_view Hyperlink = u"H";
inline constexpr std::u16string_view Outline = u"O";
inline constexpr std::u16string_view RubyText = u"A";
inline constexpr std::u16string_view RubyTextEnd = u"AE";
inline constexpr std::u16string_view RubyBase = u"E";
inline constexpr std::u16string_view Strikeout = u"S";
inline constexpr std::u16string_view Subscript = u"R";
inline constexpr std::u16string_view Superscript = u"P";
inline constexpr std::u16string_view Underline = u"U";
inline constexpr std::u16string_view CrossReference = u"X";
inline constexpr std::u16string_view ElementBox = u"B";
}  // namespace marker_code

}  // namespace vlmx
