// A run of paragraphs shaped by the shaping threads while the caller goes on with other work.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/shaping/paragraph_ahead.h"
#include "standins/layout/shaping/shaping_threads.h"

namespace standins::layout {

/// What the threads make of input paragraphs [first, first + count) of a sequence: the shape of
/// each, markers taken out, and the lines of those that break ahead at the batch's line width.
class ShapingBatch {
 public:
  /// Sets up to `helpers` of the shaping threads on the paragraphs of `paragraphs`; fewer when
  /// there are fewer. Without a `lineWidth` the threads only shape.
  ShapingBatch(std::span<const ParagraphToShape> paragraphs, size_t first, std::optional<double> lineWidth,
               FontResolver& fonts, size_t helpers);
  /// Waits for the threads that are shaping.
  ~ShapingBatch();
  ShapingBatch(const ShapingBatch&) = delete;
  ShapingBatch& operator=(const ShapingBatch&) = delete;

  size_t First() const { return first_; }
  size_t End() const { return first_ + made_.size(); }
  bool Holds(size_t index) const { return index >= First() && index < End(); }

  /// Shapes what is left on the calling thread too, then waits for the threads to finish.
  void Finish();
  /// What was made of paragraph `index` (after `Finish`); null when shaping it failed.
  ParagraphAhead* At(size_t index);

 private:
  void Work() noexcept;

  std::span<const ParagraphToShape> paragraphs_;
  size_t first_;
  std::optional<double> lineWidth_;
  FontResolver& fonts_;
  std::vector<std::optional<ParagraphAhead>> made_;
  std::atomic<size_t> next_{0};
  ShapingJob job_;
};

}  // namespace standins::layout
