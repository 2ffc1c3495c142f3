// The stories of a document under Word's story types.
#pragma once

#include <cstdint>
#include <vector>

namespace standins::document {
class Document;
class Story;
}  // namespace standins::document

namespace standins::word {

/// Word's story type (WdStoryType) of a story of `document`.
int32_t StoryTypeOf(const document::Document& document, const document::Story& story);
/// The stories of a type, in document order (headers section by section); empty when the
/// document has none, or none with text.
std::vector<document::Story*> StoriesOfType(const document::Document& document, int32_t type);

}  // namespace standins::word
