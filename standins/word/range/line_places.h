// Lines of the layout as spans of their story, for moves by line.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace standins::document {
class Story;
}

namespace standins::word {

class DocumentState;

/// The start of the line after the one that holds `position`; none after the last.
std::optional<int32_t> LineAfter(DocumentState& document, const document::Story& story, int32_t position);
/// The start of the line that holds `position`, or of the one before when it starts there.
std::optional<int32_t> LineBefore(DocumentState& document, const document::Story& story, int32_t position);
/// The 1-based number of the line that holds `position` among the story's lines on its page;
/// none where the layout does not show it.
std::optional<int32_t> LineNumberOnPage(DocumentState& document, const document::Story& story,
                                        int32_t position);
/// [start, end) of the line that holds `position`.
std::pair<int32_t, int32_t> LineAround(DocumentState& document, const document::Story& story,
                                       int32_t position);

}  // namespace standins::word
