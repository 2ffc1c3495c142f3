// The captured paragraphs of one story by their number in the story.
#pragma once

#include <vector>

namespace vlmx {

class CElementTable;
class CParagraph;

/// The table's paragraphs at their 0-based number in their story; null where the capture
/// recorded none.
std::vector<CParagraph*> ParagraphsByStoryIndex(const CElementTable& table);

}  // namespace vlmx
