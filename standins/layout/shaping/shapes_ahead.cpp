#include "standins/layout/shaping/shapes_ahead.h"

#include <algorithm>

namespace standins::layout {
namespace {

/// Paragraphs shaped in one go: enough to keep every thread busy, few enough that their glyphs
/// wait only briefly for the flow.
constexpr size_t kBatchSize = 128;
/// A sequence shorter than this is shaped by the flow itself: handing it out would cost more.
constexpr size_t kMinParagraphsAhead = 64;

constexpr size_t kMainSequence = 0;
constexpr size_t kNoteSequence = 1;

}  // namespace

ShapesAhead::ShapesAhead(const DocumentInput& input, FontResolver& fonts) : fonts_(fonts), sequences_(2) {
  for (const SectionInput& section : input.sections) List(section.blocks, kMainSequence);
  for (const NoteInput& note : input.footnotes) List(note.blocks, kNoteSequence);
  for (const NoteInput& note : input.endnotes) List(note.blocks, kNoteSequence);
  for (Sequence& sequence : sequences_) {
    if (sequence.blocks.size() >= kMinParagraphsAhead) continue;
    for (const ParagraphBlock* block : sequence.blocks) places_.erase(block);
    sequence.blocks.clear();
  }
  listed_ = places_.size();
}

void ShapesAhead::List(const std::vector<Block>& blocks, size_t sequence) {
  for (const Block& block : blocks) {
    if (const ParagraphBlock* paragraph = block.Paragraph()) {
      places_.emplace(paragraph, Place{sequence, sequences_[sequence].blocks.size()});
      sequences_[sequence].blocks.push_back(paragraph);
      continue;
    }
    for (const TableRow& row : block.Table()->rows) {
      for (const TableCell& cell : row.cells) List(cell.blocks, sequence);
    }
  }
}

const ShapedParagraph* ShapesAhead::Find(const ParagraphBlock& block) {
  const auto found = places_.find(&block);
  if (found == places_.end()) return nullptr;
  Sequence& sequence = sequences_[found->second.sequence];
  const size_t index = found->second.index;
  if (!MoveTo(sequence, index)) return nullptr;
  if (sequence.next == nullptr && sequence.current->End() < sequence.blocks.size())
    sequence.next = StartBatch(sequence, sequence.current->End());
  return sequence.current->At(index);
}

// The flow goes back only to lay a paragraph out again, which is rare: it shapes that one itself
// rather than a batch being made again.
bool ShapesAhead::MoveTo(Sequence& sequence, size_t index) {
  if (sequence.current != nullptr && index < sequence.current->First()) return false;
  if (sequence.current != nullptr && sequence.current->Holds(index)) return true;
  if (sequence.next != nullptr && sequence.next->Holds(index)) {
    sequence.current = std::move(sequence.next);
  } else {
    sequence.next.reset();
    sequence.current = StartBatch(sequence, index);
  }
  sequence.current->Finish();
  return true;
}

std::unique_ptr<ShapingBatch> ShapesAhead::StartBatch(const Sequence& sequence, size_t first) {
  const size_t count = std::min(kBatchSize, sequence.blocks.size() - first);
  const std::span<const ParagraphBlock* const> blocks(sequence.blocks.data() + first, count);
  return std::make_unique<ShapingBatch>(blocks, first, fonts_, ShapingThreads::Shared().Count());
}

}  // namespace standins::layout
