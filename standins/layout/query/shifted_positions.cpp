/*
 * Keeps the positions as last settled and adds later moves on reading, so that a move touches a
 * few tree nodes instead of every entry after it.
 */
#include "standins/layout/query/shifted_positions.h"

#include <algorithm>

namespace standins::layout {

void ShiftedPositions::Assign(std::vector<Position> positions) {
  base_ = std::move(positions);
  tree_.assign(base_.size() + 1, 0);
  pending_ = false;
}

Position ShiftedPositions::At(size_t index) const {
  Position value = base_[index];
  if (!pending_) return value;
  for (size_t i = index + 1; i > 0; i -= i & (~i + 1)) value += tree_[i];
  return value;
}

size_t ShiftedPositions::FirstAfter(Position position) const {
  if (!pending_)
    return static_cast<size_t>(std::upper_bound(base_.begin(), base_.end(), position) - base_.begin());
  size_t low = 0;
  size_t high = base_.size();
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (At(middle) > position) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

size_t ShiftedPositions::FirstFrom(Position position) const { return FirstAfter(position - 1); }

void ShiftedPositions::ShiftFrom(size_t index, int32_t delta) {
  if (index >= base_.size() || delta == 0) return;
  // With 8 entries, a move from entry 2 lands in nodes 3, 4 and 8; entry 5 sums nodes 6 and 4 and
  // so sees it, entry 1 reads node 2 and does not.
  for (size_t i = index + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
  pending_ = true;
}

bool ShiftedPositions::Settle() {
  if (!pending_) return false;
  // An entry's value needs just its own base and the tree, so the tree is cleared after the last
  // one.
  for (size_t i = 0; i < base_.size(); ++i) base_[i] = At(i);
  std::fill(tree_.begin(), tree_.end(), 0);
  pending_ = false;
  return true;
}

}  // namespace standins::layout
