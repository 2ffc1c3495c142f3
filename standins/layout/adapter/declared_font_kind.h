// The kind of type the document's font table declares a family to be: from its PANOSE number,
// else, where the family's name tells nothing, from its w:family class.
#pragma once

#include <optional>
#include <string_view>

#include "standins/document/model/document.h"
#include "standins/layout/fonts/font_kind.h"

namespace standins::layout {

/// The kind the font table of `document` declares for `family`; none when the table has no
/// entry for it or the entry tells nothing (a decorative or script face, a zero PANOSE number).
/// A PANOSE number describes the face itself and outranks the name; the class, which writers
/// often fill in by default, gives way to a name that tells the kind ("NTTimes" declared swiss).
std::optional<FontKind> DeclaredKindOf(const document::Document& document, std::u16string_view family);

}  // namespace standins::layout
