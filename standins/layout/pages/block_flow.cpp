#include "standins/layout/pages/block_flow.h"

#include <algorithm>

#include "standins/layout/tables/table_flow.h"

namespace standins::layout {
namespace {

constexpr size_t kLinesKeptWithPrevious = 2;

bool KeepsWithNext(const Block& block) {
  const ParagraphBlock* paragraph = block.Paragraph();
  return paragraph != nullptr && paragraph->properties->keepWithNext;
}

/// The paragraphs from `first` on that stand in the text frame of the one there, where that one
/// opens the frame; none otherwise.
std::vector<const ParagraphBlock*> FrameRunOf(const std::vector<Block>& blocks, size_t first) {
  const ParagraphBlock* head = blocks[first].Paragraph();
  if (head == nullptr || !head->properties->frame) return {};
  const auto sameFrame = [&](const Block& block) {
    const ParagraphBlock* paragraph = block.Paragraph();
    return paragraph != nullptr && paragraph->properties->frame == head->properties->frame;
  };
  if (first > 0 && sameFrame(blocks[first - 1])) return {};
  std::vector<const ParagraphBlock*> run;
  for (size_t i = first; i < blocks.size() && sameFrame(blocks[i]); ++i) run.push_back(blocks[i].Paragraph());
  return run;
}

}  // namespace

void BlockFlow::Place(const std::vector<Block>& blocks, StoryId story) {
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (KeepsWithNext(blocks[i]) && (i == 0 || !KeepsWithNext(blocks[i - 1])))
      KeepChainTogether(blocks, i, story);
    if (const ParagraphBlock* paragraph = blocks[i].Paragraph()) {
      paragraphs_.Place(*paragraph, story, FrameRunOf(blocks, i));
      continue;
    }
    if (const TableBlock* table = blocks[i].Table()) {
      TableFlow(flow_, context_, region_).Place(*table, story);
      paragraphs_.Spacing() = SpacingState{};
    }
  }
}

// A run of paragraphs that keep with the next goes to a new column when it does not fit with
// the start of the block after it; a run taller than a column is left to flow.
void BlockFlow::KeepChainTogether(const std::vector<Block>& blocks, size_t first, StoryId story) {
  if (flow_.AtColumnTop()) return;
  double height = 0;
  size_t i = first;
  for (; i < blocks.size() && KeepsWithNext(blocks[i]); ++i) {
    const ParagraphBlock& paragraph = *blocks[i].Paragraph();
    height += paragraph.properties->spaceBefore + paragraph.properties->spaceAfter;
    height += paragraphs_.LayOut(paragraph, story, flow_.Y() + height)->Height();
  }
  if (i < blocks.size()) height += HeightOfStart(blocks[i], story);
  if (height > flow_.Remaining() && height <= flow_.ColumnHeight()) flow_.NextColumn();
}

double BlockFlow::HeightOfStart(const Block& block, StoryId story) const {
  if (const TableBlock* table = block.Table())
    return TableFlow::FirstRowHeight(*table, flow_.Width(), story, context_);
  const ParagraphBlock& paragraph = *block.Paragraph();
  const auto layout = paragraphs_.LayOut(paragraph, story, flow_.Y());
  const size_t lines = std::min(layout->lines.size(), kLinesKeptWithPrevious);
  return paragraph.properties->spaceBefore + layout->HeightOf(0, lines);
}

}  // namespace standins::layout
