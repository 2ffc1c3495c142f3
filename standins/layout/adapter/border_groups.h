// Paragraph border groups: consecutive paragraphs with the same borders share one box, with the
// top border above the first, the bottom border below the last and the between border (if any)
// between them, as Word draws them.
#pragma once

#include <cstddef>
#include <vector>

#include "standins/layout/adapter/properties_pool.h"
#include "standins/layout/input/block.h"

namespace standins::layout {

/// Marks which paragraphs of `blocks`, from index `first` on, join the border group of the
/// paragraph before or after them. The paragraph at `first` - 1 is looked at too, so that blocks
/// appended in several reads group across the seam. The marked properties are shared through `pool`.
void JoinBorderGroups(std::vector<Block>& blocks, size_t first, PropertiesPool& pool);

}  // namespace standins::layout
