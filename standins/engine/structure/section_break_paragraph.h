// Whether a Word paragraph holds only a section break. With the dynamic view it gets no element:
// the module passes over such paragraphs when it pairs elements with Word's paragraphs.
#pragma once

namespace standins::document {
class Paragraph;
}  // namespace standins::document

namespace standins::engine {

/// Whether the paragraph ends a section and holds at most one character besides its mark, the
/// paragraphs that the module's rework steps over.
bool IsSectionBreakParagraph(const document::Paragraph& paragraph);

}  // namespace standins::engine
