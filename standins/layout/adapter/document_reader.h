// The layout input of a document of the model: sections, headers and footers, notes and text
// boxes, with every story's positions as the model counts them.
#pragma once

#include <string>

#include "standins/layout/input/document_input.h"
#include "standins/layout/position.h"

namespace standins::document {
class Document;
class Story;
}  // namespace standins::document

namespace standins::layout {

/// Reads `document` into layout input.
DocumentInput ReadLayoutInput(const document::Document& document);

/// The layout's name for a story of `document`: headers and footers count by their place among
/// the document's header and footer stories, the first section that shows one giving its type.
StoryId LayoutStoryOf(const document::Document& document, const document::Story& story);

/// The number format of a section's `w:pgNumType/@w:fmt`; decimal for any other.
NumberFormat PageNumberFormatOf(const std::string& format);

}  // namespace standins::layout
