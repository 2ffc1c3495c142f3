// Whether a Word paragraph is styled as a title or subtitle, by the name of its style.
#pragma once

#include <string_view>

#include "platform/word/paragraphs.h"

namespace vlmx {

/// Whether the style names of the paragraph's first word (its paragraph style, then its style)
/// contain `word`, compared in lower case (A to Z). False for a null paragraph; a failing Word
/// call throws com::Error.
bool ParagraphStyleContains(const word::Paragraph* paragraph, std::u16string_view word);

}  // namespace vlmx
