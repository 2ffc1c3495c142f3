/*
 * Handles the advances that no float holds: their slot in `values_` is NaN and the double stands
 * in `exact_`. That list must stay ordered by index, as it is searched by halves.
 */
#include "standins/layout/lines/advance_list.h"

#include <algorithm>
#include <limits>

namespace standins::layout {
namespace {

constexpr float kNotHeld = std::numeric_limits<float>::quiet_NaN();

// The first of `exact` (ordered by index) at or after `index`.
template <typename Exacts>
auto SlotOf(Exacts& exact, size_t index) {
  return std::lower_bound(exact.begin(), exact.end(), index,
                          [](const auto& entry, size_t at) { return entry.index < at; });
}

}  // namespace

void AdvanceList::PushExact(double advance) {
  // The size before the push is the new slot's index, higher than any listed, so appending keeps
  // the order.
  exact_.push_back({static_cast<uint32_t>(values_.size()), advance});
  values_.push_back(kNotHeld);
}

void AdvanceList::Set(size_t index, double advance) {
  const auto slot = SlotOf(exact_, index);
  const bool listed = slot != exact_.end() && slot->index == index;
  if (FloatHolds(advance)) {
    // The float now holds the advance, so its double is dropped.
    if (listed) exact_.erase(slot);
    values_[index] = static_cast<float>(advance);
    return;
  }
  values_[index] = kNotHeld;
  if (listed) {
    slot->value = advance;
  } else {
    exact_.insert(slot, {static_cast<uint32_t>(index), advance});
  }
}

void AdvanceList::Release() {
  // Swapping with an empty vector frees the memory, which clear() would keep.
  std::vector<float>().swap(values_);
  std::vector<Exact>().swap(exact_);
}

void AdvanceList::ShrinkToFit() {
  values_.shrink_to_fit();
  exact_.shrink_to_fit();
}

double AdvanceList::ExactAt(size_t index) const {
  const auto slot = SlotOf(exact_, index);
  return slot != exact_.end() && slot->index == index ? slot->value : kNotHeld;
}

}  // namespace standins::layout
