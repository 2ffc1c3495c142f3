// Marker runs: short texts typed at Word's Selection in the zero-width marker font, which the
// tagging finds again in the printed PDF by that font.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// The zero-width font of every marker run, as Word names it.
inline constexpr std::u16string_view kMarkerFontWordName = u"DOVovadA";
/// Word's automatic colour: a marker that carries no colour id.
inline constexpr int32_t kMarkerAutomaticColor = word::kAutomaticColor;
/// The paragraph mark, which no marker is typed before.
inline constexpr char16_t kParagraphMark = u'\r';

/// Formats the Selection as a marker run of the given Word colour: the marker font at one point,
/// every effect off. Word's failures throw com::Error.
void SetMarkerFont(const word::Selection& selection, int32_t colour);

/// Types one marker run at the Selection's insertion point, unless it stands before a paragraph
/// mark or Word gives no character there. Sets the request's markers-inserted flag. A failing
/// Word call ends the marker silently (reported as a swallowed error).
void InsertMarkerText(DocPrepContext& context, const word::Selection& selection, std::u16string_view text,
                      int32_t colour);

}  // namespace vlmx
