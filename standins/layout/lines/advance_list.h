// Advances in points, most of them held as floats: a float holds the advance of a glyph at a
// whole or half point size exactly, and the others keep their double beside.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace standins::layout {

/// A list of advances that reads back every advance as the very double it was given.
class AdvanceList {
 public:
  size_t Size() const { return values_.size(); }
  bool Empty() const { return values_.empty(); }
  double At(size_t index) const {
    const float value = values_[index];
    return std::isnan(value) ? ExactAt(index) : value;
  }

  void PushBack(double advance) {
    if (FloatHolds(advance)) {
      values_.push_back(static_cast<float>(advance));
    } else {
      PushExact(advance);
    }
  }
  void Set(size_t index, double advance);
  void Reserve(size_t count) { values_.reserve(count); }
  /// Empties the list and frees its room.
  void Release();
  void ShrinkToFit();

 private:
  static bool FloatHolds(double advance) {
    if (!(std::fabs(advance) <= std::numeric_limits<float>::max())) return false;
    return static_cast<double>(static_cast<float>(advance)) == advance;
  }

  /// An advance that no float holds; its slot in `values_` holds NaN.
  struct Exact {
    uint32_t index = 0;
    double value = 0;
  };

  double ExactAt(size_t index) const;
  void PushExact(double advance);

  std::vector<float> values_;
  std::vector<Exact> exact_;  ///< By index.
};

}  // namespace standins::layout
