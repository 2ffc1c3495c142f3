#include "standins/layout/shaping/shaping_batch.h"

#include <system_error>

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
                           size_t threads)
    : blocks_(blocks), first_(first), fonts_(fonts), shapes_(blocks.size()) {
  // Room first: a vector that grew with threads running could not let them go on a failure.
  threads_.reserve(threads);
  for (size_t t = 0; t < threads; ++t) {
    try {
      threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      break;  // No more threads to be had: those started, and the caller's in `Finish`, do it.
    }
  }
}

ShapingBatch::~ShapingBatch() {
  next_ = shapes_.size();  // the threads take nothing more
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}

void ShapingBatch::Finish() {
  Work();
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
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
