// Values numbered in the order they are added, whose numbers outlive them.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <utility>

namespace standins::pdflib {

/// Values numbered from `first` up, in the order they were added. A number is never given out
/// twice: once its value is let go of, it names an empty value. Each value has room of its own,
/// so that letting go of one, such as the objects of one page, frees that room at once; a number
/// let go of costs a pointer until every number before it is let go of too, and then nothing.
template <typename T>
class NumberedSlots {
 public:
  explicit NumberedSlots(uint32_t first) : first_(first), live_(first) {}

  /// Keeps `value`; returns its number.
  uint32_t Add(T value) {
    values_.push_back(std::make_unique<T>(std::move(value)));
    return End() - 1;
  }
  /// Whether `number` has been given out.
  bool Holds(uint32_t number) const { return number >= first_ && number < End(); }
  /// The number that the next value gets.
  uint32_t NextNumber() const { return End(); }
  /// The value numbered `number`, which `Holds`; an empty one for a number let go of. Asking
  /// for a number let go of keeps nothing for it: what is written into the empty value it gives
  /// is gone by the next such question.
  T& At(uint32_t number) {
    if (number >= live_) {
      if (const std::unique_ptr<T>& value = values_[number - live_]) return *value;
    } else if (const auto found = kept_.find(number); found != kept_.end()) {
      return found->second;
    }
    released_ = T();
    return released_;
  }
  /// Lets go of one value; a number let go of already, or never given out, is left alone.
  void Release(uint32_t number) {
    if (number >= live_ && number < End()) {
      values_[number - live_].reset();
      DropReleasedFront();
    } else {
      kept_.erase(number);
    }
  }
  /// Lets go of every value whose number `keep` turns down; those it keeps stay as they are.
  template <typename Keep>
  void ReleaseExcept(const Keep& keep) {
    std::erase_if(kept_, [&keep](const auto& entry) { return !keep(entry.first); });
    for (uint32_t number = live_; number < End(); ++number) {
      std::unique_ptr<T>& value = values_[number - live_];
      if (value && keep(number)) kept_.emplace(number, std::move(*value));
    }
    live_ = End();
    std::deque<std::unique_ptr<T>>().swap(values_);
  }

 private:
  uint32_t End() const { return live_ + static_cast<uint32_t>(values_.size()); }
  /// Gives up the slots of the first numbers once their values are gone.
  void DropReleasedFront() {
    while (!values_.empty() && !values_.front()) {
      values_.pop_front();
      ++live_;
    }
  }

  uint32_t first_;
  uint32_t live_;                          ///< The number of the first slot in `values_`.
  std::deque<std::unique_ptr<T>> values_;  ///< Numbers from `live_` up; null once let go of.
  std::map<uint32_t, T> kept_;             ///< Values numbered below `live_` that were kept.
  T released_{};                           ///< What every number let go of names: an empty value.
};

}  // namespace standins::pdflib
