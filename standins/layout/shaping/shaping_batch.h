// A run of paragraphs shaped by the shaping threads while the caller goes on with other work.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/input/paragraph_block.h"
#include "standins/layout/shaping/shaped_paragraph.h"
#include "standins/layout/shaping/shaping_threads.h"

namespace standins::layout {

/// The shapes of input paragraphs [first, first + count) of a sequence, markers taken out.
class ShapingBatch {
 public:
  /// Sets up to `helpers` of the shaping threads on the paragraphs of `blocks`; fewer when there
  /// are fewer.
  ShapingBatch(std::span<const ParagraphBlock* const> blocks, size_t first, FontResolver& fonts,
               size_t helpers);
  /// Waits for the threads that are shaping.
  ~ShapingBatch();
  ShapingBatch(const ShapingBatch&) = delete;
  ShapingBatch& operator=(const ShapingBatch&) = delete;

  size_t First() const { return first_; }
  size_t End() const { return first_ + shapes_.size(); }
  bool Holds(size_t index) const { return index >= First() && index < End(); }

  /// Shapes what is left on the calling thread too, then waits for the threads to finish.
  void Finish();
  /// The shape of paragraph `index` (after `Finish`); null when shaping it failed.
  const ShapedParagraph* At(size_t index) const;

 private:
  void Work() noexcept;

  std::span<const ParagraphBlock* const> blocks_;
  size_t first_;
  FontResolver& fonts_;
  std::vector<std::optional<ShapedParagraph>> shapes_;
  std::atomic<size_t> next_{0};
  ShapingJob job_;
};

}  // namespace standins::layout
