#include "standins/layout/shaping/shapes_ahead.h"

#include <algorithm>
#include <utility>

namespace standins::layout {
namespace {

/// Paragraphs shaped in one go: enough to keep every thread busy, few enough that their glyphs
/// wait only briefly for the flow.
constexpr size_t kBatchSize = 128;
/// A sequence shorter than this is shaped by the flow itself: handing it out would cost more.
constexpr size_t kMinParagraphsAhead = 64;

constexpr size_t kMainSequence = 0;
constexpr size_t kNoteSequence = 1;

/// Whether the paragraphs listed lie in a table's cells.
constexpr bool kInCell = true;
constexpr bool kInColumn = false;

// A cell's paragraphs get the cell's width, a frame's or a dropped initial's a width of their
// own: breaking their lines at the column's would only be thrown away.
bool BreaksAhead(const ParagraphBlock& block, bool inCell) {
  const ParagraphProperties& properties = block.properties;
  return !inCell && !properties.frame && properties.dropCap == DropCap::None;
}

}  // namespace

ShapesAhead::ShapesAhead(const DocumentInput& input, FontResolver& fonts) : fonts_(fonts), sequences_(2) {
  for (const SectionInput& section : input.sections) List(section.blocks, kMainSequence, kInColumn);
  for (const NoteInput& note : input.footnotes) List(note.blocks, kNoteSequence, kInColumn);
  for (const NoteInput& note : input.endnotes) List(note.blocks, kNoteSequence, kInColumn);
  for (Sequence& sequence : sequences_) {
    if (sequence.paragraphs.size() >= kMinParagraphsAhead) continue;
    for (const ParagraphToShape& paragraph : sequence.paragraphs) places_.erase(paragraph.block);
    sequence.paragraphs.clear();
  }
  listed_ = places_.size();
}

void ShapesAhead::List(const std::vector<Block>& blocks, size_t sequence, bool inCell) {
  std::vector<ParagraphToShape>& paragraphs = sequences_[sequence].paragraphs;
  for (const Block& block : blocks) {
    if (const ParagraphBlock* paragraph = block.Paragraph()) {
      places_.emplace(paragraph, Place{sequence, paragraphs.size()});
      paragraphs.push_back({paragraph, BreaksAhead(*paragraph, inCell)});
      continue;
    }
    for (const TableRow& row : block.Table()->rows) {
      for (const TableCell& cell : row.cells) List(cell.blocks, sequence, kInCell);
    }
  }
}

// The flow mostly asks for the paragraph after the one it asked for last, or for that one again:
// those are found without the table, whose entries lie all over memory.
std::optional<ShapesAhead::Place> ShapesAhead::PlaceOf(const ParagraphBlock& block) const {
  for (size_t s = 0; s < sequences_.size(); ++s) {
    const Sequence& sequence = sequences_[s];
    for (const size_t index : {sequence.lastAsked, sequence.lastAsked + 1}) {
      if (index < sequence.paragraphs.size() && sequence.paragraphs[index].block == &block)
        return Place{s, index};
    }
  }
  const auto found = places_.find(&block);
  if (found == places_.end()) return std::nullopt;
  return found->second;
}

ParagraphAhead* ShapesAhead::Find(const ParagraphBlock& block, double boxWidth) {
  const std::optional<Place> place = PlaceOf(block);
  if (!place) return nullptr;
  Sequence& sequence = sequences_[place->sequence];
  const size_t index = place->index;
  sequence.lastAsked = index;
  if (sequence.paragraphs[index].breaksAhead) sequence.lineWidth = boxWidth;
  if (!MoveTo(sequence, index)) return nullptr;
  if (sequence.next == nullptr && sequence.current->End() < sequence.paragraphs.size())
    sequence.next = StartBatch(sequence, sequence.current->End());
  return sequence.current->At(index);
}

// The flow goes back only to lay a paragraph out again, which is rare: it shapes that one itself
// rather than a batch being made again.
bool ShapesAhead::MoveTo(Sequence& sequence, size_t index) {
  if (sequence.current != nullptr && index < sequence.current->First()) return false;
  if (sequence.current != nullptr && sequence.current->Holds(index)) return true;
  if (sequence.next != nullptr && sequence.next->Holds(index)) {
    std::unique_ptr<ShapingBatch> spent = std::exchange(sequence.current, std::move(sequence.next));
    if (spent != nullptr) spent_.Release(std::move(spent));
  } else {
    sequence.next.reset();
    sequence.current = StartBatch(sequence, index);
  }
  sequence.current->Finish();
  return true;
}

std::unique_ptr<ShapingBatch> ShapesAhead::StartBatch(const Sequence& sequence, size_t first) {
  const size_t count = std::min(kBatchSize, sequence.paragraphs.size() - first);
  const std::span<const ParagraphToShape> paragraphs(sequence.paragraphs.data() + first, count);
  return std::make_unique<ShapingBatch>(paragraphs, first, sequence.lineWidth, fonts_,
                                        ShapingThreads::Shared().Count());
}

}  // namespace standins::layout
