// The hyperlink of an inline shape: its own hyperlink object or a HYPERLINK field around it,
// resolved to a place in the document or taken as a target outside it, and the shape's Link
// annotation on the printed page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace vlmx {

class CShape;

/// The target of a HYPERLINK field code: the text between its first two double quotes; empty
/// with fewer than two.
std::u16string QuotedFieldTarget(std::u16string_view code);

/// Sets the shape's link target from the Word shape (a text frame reads no hyperlink
/// object), resolves the target's page in the Word document, and makes the Link
/// annotation when the shape's page (1-based) was printed. Failures of the Address read and of
/// the annotation pass to the caller; the others only cut the step short as the rules say.
void ResolveInlineShapeLink(CShape& element, const word::InlineShape& shape, word::WdStoryType storyType,
                            int32_t pageNumber, float pageHeight);

}  // namespace vlmx
