// Sorted story positions that move on as text is typed before them, each move costing a
// logarithm of their number.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/layout/position.h"

namespace standins::layout {

/// Positions in ascending order with pending moves kept in a Fenwick tree.
class ShiftedPositions {
 public:
  /// Starts over with `positions`, which must be ascending.
  void Assign(std::vector<Position> positions);
  size_t Size() const { return base_.size(); }
  /// The current value of entry `index`.
  Position At(size_t index) const;
  /// The first entry whose value is greater than `position`, or Size().
  size_t FirstAfter(Position position) const;
  /// The first entry whose value is at least `position`, or Size().
  size_t FirstFrom(Position position) const;
  /// Moves entries `index` and after by `delta`.
  void ShiftFrom(size_t index, int32_t delta);
  /// Folds the pending moves into the values; true when there were any.
  bool Settle();

 private:
  std::vector<Position> base_;
  std::vector<int32_t> tree_;  ///< 1-based Fenwick tree of moves.
  bool pending_ = false;
};

}  // namespace standins::layout
