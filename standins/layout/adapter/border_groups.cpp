/*
 * Compares each block with the one after it and flags both when they are paragraphs of one border
 * group. A middle paragraph collects both flags, one from each of the pairs it belongs to; a table
 * between two paragraphs separates them.
 */
#include "standins/layout/adapter/border_groups.h"

#include <variant>

namespace standins::layout {
namespace {

SharedProperties* ParagraphPropertiesOf(Block& block) {
  auto* paragraph = std::get_if<ParagraphBlock>(&block.content);
  return paragraph != nullptr ? &paragraph->properties : nullptr;
}

bool HasBorders(const BoxBorders& borders) { return borders.Any() || borders.between.Present(); }

/// Word groups paragraphs whose border settings and indents are the same.
bool ShareBorderGroup(const ParagraphProperties& above, const ParagraphProperties& below) {
  // Two paragraphs without borders also compare equal, so borders have to be present as well.
  return HasBorders(above.borders) && above.borders == below.borders &&
         above.startIndent == below.startIndent && above.endIndent == below.endIndent &&
         above.rightToLeft == below.rightToLeft;
}

}  // namespace

void JoinBorderGroups(std::vector<Block>& blocks, size_t first, PropertiesPool& pool) {
  // The bound is written i + 1 < size() because size() - 1 would wrap around for an empty vector.
  for (size_t i = first > 0 ? first - 1 : 0; i + 1 < blocks.size(); ++i) {
    SharedProperties* above = ParagraphPropertiesOf(blocks[i]);
    SharedProperties* below = ParagraphPropertiesOf(blocks[i + 1]);
    if (above == nullptr || below == nullptr || !ShareBorderGroup(**above, **below)) continue;
    if (!(*above)->bordersJoinNext)
      pool.Amend(*above, [](ParagraphProperties& p) { p.bordersJoinNext = true; });
    if (!(*below)->bordersJoinPrevious)
      pool.Amend(*below, [](ParagraphProperties& p) { p.bordersJoinPrevious = true; });
  }
}

}  // namespace standins::layout
