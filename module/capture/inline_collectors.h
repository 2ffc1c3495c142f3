// The inline-element collectors of the colour pass: for a paragraph whose ID carries the matching
// flag, its outline-effect runs, its character-style runs and its comments become children of
// its paragraph element.
#pragma once

#include <string_view>

#include "platform/word/forward.h"

namespace vlmx {

class CElementTable;
class CParagraph;
class DocPrepContext;

/// An "Outline" child per outline-effect run of the paragraph, in text order.
void CollectParagraphOutlineRuns(DocPrepContext& context, CParagraph& element,
                                 const word::Paragraph& paragraph, const CElementTable& table,
                                 std::u16string_view id);

/// A character-style child per run of each collected character style; a style Word no longer
/// knows is passed over.
void CollectParagraphCharStyles(DocPrepContext& context, CParagraph& element,
                                const word::Paragraph& paragraph, const CElementTable& table,
                                std::u16string_view id);

/// A comment child per comment of the paragraph's range, or, when Word lists none there, per
/// comment of the document whose scope begins in the paragraph.
void AttachParagraphComments(DocPrepContext& context, CParagraph& element, const word::Paragraph& paragraph,
                             const CElementTable& table, std::u16string_view id);

}  // namespace vlmx
