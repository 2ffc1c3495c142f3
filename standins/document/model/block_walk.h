// The reading order of blocks: paragraphs, then table cells row by row with each row's mark.
#pragma once

#include <type_traits>

#include "standins/document/model/table.h"

namespace standins::document {

/// Calls `visit` for each paragraph below `container` in reading order, row marks included.
template <typename Visit>
void ForEachParagraph(const BlockContainer& container, Visit&& visit) {
  for (const Block& block : container.blocks) {
    if (auto* paragraph = std::get_if<std::unique_ptr<Paragraph>>(&block)) {
      visit(**paragraph);
    } else if (auto* table = std::get_if<std::unique_ptr<Table>>(&block)) {
      for (const auto& row : (*table)->rows) {
        for (const auto& cell : row->cells) ForEachParagraph(cell->content, visit);
        visit(*row->endMark);
      }
    } else if (auto* control = std::get_if<BlockControl>(&block)) {
      ForEachParagraph(*control->content, visit);
    }
  }
}

}  // namespace standins::document
