// The bookmark that a Word reference field points to, read from its code by plain substring
// searches: page references, text references, note references and hyperlinks to a
// table-of-contents bookmark.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"

namespace vlmx {

/// The bookmark of a PAGEREF, REF or NOTEREF code, in lower case; empty for other types and for
/// codes that name none.
std::u16string ParseReferenceFieldCode(word::WdFieldType fieldType, std::u16string_view code);

/// The "_TOC" bookmark of a HYPERLINK code with a "\l" switch, in upper case; empty when the
/// code is none or has no closing quote. `isTocHyperlink` tells whether the code is such a link.
std::u16string ParseTocHyperlinkCode(std::u16string_view code, bool* isTocHyperlink);

/// The bookmark that a Word field refers to; `isTocHyperlink` is always written. A hyperlink
/// field counts only when Word lists no hyperlink at its result, which it selects in the
/// document's active window. Word errors pass to the caller as com::Error.
std::u16string ParseXRefField(const com::Dispatch& document, const com::Dispatch& field,
                              bool* isTocHyperlink);

}  // namespace vlmx
