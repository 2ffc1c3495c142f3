#include "standins/layout/shaping/shaping_batch.h"

#include <algorithm>

#include "standins/layout/paragraphs/marker_edits.h"
#include "standins/layout/paragraphs/paragraph_builder.h"

namespace standins::layout {
namespace {

/// The shape of one input paragraph, as `MakeParagraphLayout` would make it; none when shaping
/// failed, so that the flow shapes it again and meets the failure itself.
std::optional<ShapedParagraph> ShapeInputParagraph(const ParagraphBlock& block,
                                                   FontResolver& fonts) noexcept {
  try {
    return ShapeParagraphBlock(StripMarkers(block).block, fonts);
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

ShapingBatch::ShapingBatch(std::span<const ParagraphBlock* const> blocks, size_t first, FontResolver& fonts,
                           size_t helpers)
    : blocks_(blocks), first_(first), fonts_(fonts), shapes_(blocks.size()) {
  ShapingThreads& threads = ShapingThreads::Shared();
  job_.work = [this] { Work(); };
  job_.wanted = std::min(helpers, threads.Count());
  threads.Post(job_);
}

ShapingBatch::~ShapingBatch() {
  next_ = shapes_.size();  // the threads take nothing more
  ShapingThreads::Shared().Withdraw(job_);
}

void ShapingBatch::Finish() {
  Work();
  ShapingThreads::Shared().Withdraw(job_);
}

const ShapedParagraph* ShapingBatch::At(size_t index) const {
  const std::optional<ShapedParagraph>& shape = shapes_[index - first_];
  return shape ? &*shape : nullptr;
}

void ShapingBatch::Work() noexcept {
  for (size_t i = next_++; i < shapes_.size(); i = next_++)
    shapes_[i] = ShapeInputParagraph(*blocks_[i], fonts_);
}

}  // namespace standins::layout
