// Units of text (characters, words, paragraphs, cells, tables, sections, stories, lines): where
// one starts and ends, and where a move by some of them lands.
#pragma once

#include <cstdint>
#include <utility>

namespace standins::document {
class Story;
}

namespace standins::word {

class DocumentState;

/// A move's landing place and the units actually moved (fewer at the ends of the story).
struct UnitMove {
  int32_t position = 0;
  int32_t moved = 0;
};

/// The position `count` units after `position` (before it, for a negative count), each landing
/// at the start of a unit; Word's Move of a collapsed span.
UnitMove MoveByUnits(DocumentState& document, const document::Story& story, int32_t position, int32_t unit,
                     int32_t count);
/// The unit that holds `position`, as [start, end).
std::pair<int32_t, int32_t> UnitAround(DocumentState& document, const document::Story& story,
                                       int32_t position, int32_t unit);
/// The last position an insertion point may take: before the story's last mark.
int32_t LastInsertionPoint(const document::Story& story);

}  // namespace standins::word
