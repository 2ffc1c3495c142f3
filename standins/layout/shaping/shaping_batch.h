// A run of paragraphs shaped by threads of its own while the caller goes on with other work.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/input/paragraph_block.h"
#include "standins/layout/shaping/shaped_paragraph.h"

namespace standins::layout {

/// The shapes of input paragraphs [first, first + count) of a sequence, markers taken out.
class ShapingBatch {
 public:
  /// Starts up to `threads` threads on the paragraphs of `blocks`; fewer when no more can be had.
  ShapingBatch(std::span<const ParagraphBlock* const> blocks, size_t first, FontResolver& fonts,
               size_t threads);
  /// Waits for the threads.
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
  std::vector<std::thread> threads_;
};

}  // namespace standins::layout
