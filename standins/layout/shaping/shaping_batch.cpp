#include "standins/layout/shaping/shaping_batch.h"

#include <algorithm>

#include "standins/layout/paragraphs/marker_edits.h"
#include "standins/layout/paragraphs/paragraph_builder.h"

namespace standins::layout {
namespace {

/// The shape of one input paragraph without its markers, as `MakeParagraphLayout` would make it,
/// and its lines at `lineWidth` when it breaks ahead; none when either failed, so that the flow
/// makes them again and meets the failure itself.
std::optional<ParagraphAhead> MakeAhead(const ParagraphToShape& paragraph, std::optional<double> lineWidth,
                                        FontResolver& fonts) noexcept {
  try {
    StrippedParagraph stripped = StripMarkers(*paragraph.block);
    std::optional<ParagraphAhead> made(ParagraphAhead{ShapeParagraphBlock(stripped.block, fonts), {}, {}});
    if (lineWidth && paragraph.breaksAhead)
      made->lines = BreakShapedParagraph(stripped.block, *lineWidth, made->shape, fonts);
    made->stripped = std::move(stripped);
    return made;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

ShapingBatch::ShapingBatch(std::span<const ParagraphToShape> paragraphs, size_t first,
                           std::optional<double> lineWidth, FontResolver& fonts, size_t helpers)
    : paragraphs_(paragraphs), first_(first), lineWidth_(lineWidth), fonts_(fonts), made_(paragraphs.size()) {
  ShapingThreads& threads = ShapingThreads::Shared();
  job_.work = [this] { Work(); };
  job_.wanted = std::min(helpers, threads.Count());
  threads.Post(job_);
}

ShapingBatch::~ShapingBatch() {
  next_ = made_.size();  // the threads take nothing more
  ShapingThreads::Shared().Withdraw(job_);
}

void ShapingBatch::Finish() {
  Work();
  ShapingThreads::Shared().Withdraw(job_);
}

ParagraphAhead* ShapingBatch::At(size_t index) {
  std::optional<ParagraphAhead>& made = made_[index - first_];
  return made ? &*made : nullptr;
}

void ShapingBatch::Work() noexcept {
  for (size_t i = next_++; i < made_.size(); i = next_++)
    made_[i] = MakeAhead(paragraphs_[i], lineWidth_, fonts_);
}

}  // namespace standins::layout
