// The text of a span as Word's Range.Text gives it.
#pragma once

#include <cstdint>
#include <string>

namespace standins::document {
class Story;
}

namespace standins::word {

/// [start, end) of a story as Word reads it: like the model's text, except that an inline
/// shape reads "/" unless it is an embedded object or a linked picture, which read U+0001.
std::u16string WordText(const document::Story& story, int32_t start, int32_t end);

}  // namespace standins::word
