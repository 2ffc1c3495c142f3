// Values numbered in the order they are added, whose numbers outlive them.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <utility>

namespace standins::pdflib {

/// Values numbered from `first` up, in the order they were added. A number is never given out
/// twice: once its value is let go of, it names an empty value. Letting go frees the values'
/// room too, not only what they held, so that numbers given out by the hundred thousand cost
/// nothing once their page is written.
template <typename T>
class NumberedSlots {
 public:
  explicit NumberedSlots(uint32_t first) : first_(first), live_(first) {}

  /// Keeps `value`; returns its number.
  uint32_t Add(T value) {
    values_.push_back(std::move(value));
    return End() - 1;
  }
  /// Whether `number` has been given out.
  bool Holds(uint32_t number) const { return number >= first_ && number < End(); }
  /// The value numbered `number`, which `Holds`; an empty one for a number let go of. Asking
  /// for a number let go of keeps nothing for it: what is written into the empty value it gives
  /// is gone by the next such question.
  T& At(uint32_t number) {
    if (number >= live_) return values_[number - live_];
    if (const auto found = kept_.find(number); found != kept_.end()) return found->second;
    released_ = T();
    return released_;
  }
  /// Lets go of every value whose number `keep` turns down; those it keeps stay as they are.
  template <typename Keep>
  void ReleaseExcept(const Keep& keep) {
    std::erase_if(kept_, [&keep](const auto& entry) { return !keep(entry.first); });
    for (uint32_t number = live_; number < End(); ++number) {
      if (keep(number)) kept_.emplace(number, std::move(values_[number - live_]));
    }
    live_ = End();
    std::deque<T>().swap(values_);
  }

 private:
  uint32_t End() const { return live_ + static_cast<uint32_t>(values_.size()); }

  uint32_t first_;
  uint32_t live_;               ///< The number of the first value in `values_`.
  std::deque<T> values_;        ///< Numbers from `live_` up.
  std::map<uint32_t, T> kept_;  ///< Values numbered below `live_` that were kept.
  T released_{};                ///< What every number let go of names: an empty value.
};

}  // namespace standins::pdflib
