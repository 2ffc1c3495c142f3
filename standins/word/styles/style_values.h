// Styles as values of Style properties: named, handed out and applied.
#pragma once

#include <memory>

#include "platform/com/variant.h"

namespace standins::document {
class Paragraph;
class Story;
struct Style;
}  // namespace standins::document

namespace standins::word {

class DocumentState;

/// A Style object as a property's value.
com::Variant StyleVariant(const std::shared_ptr<DocumentState>& document, const document::Style& style);
/// The style a value names: a style name, or a Style object; fails for an unknown style.
const document::Style& StyleNamed(DocumentState& document, const com::Variant& value);
/// Gives a paragraph a paragraph style (a character style formats its runs instead).
void ApplyParagraphStyle(DocumentState& document, document::Paragraph& paragraph,
                         const document::Style& style);
/// Gives [start, end) of a story a style: paragraph styles to its paragraphs, character styles
/// to its runs.
void ApplyStyle(DocumentState& document, document::Story& story, int32_t start, int32_t end,
                const document::Style& style);

}  // namespace standins::word
