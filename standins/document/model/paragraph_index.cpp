/*
 * Converts between text positions and paragraph slots by keeping prefix sums of paragraph lengths.
 * Rebuild fills the lengths, the tree and the total, and SetLength then passes each difference on
 * through Add. StartOf and SlotAt try the remembered slot first, fall back on the tree, and
 * remember what they find. Because they write that mutable field, even const look-ups on one index
 * must not run at the same time on several threads.
 */
#include "standins/document/model/paragraph_index.h"

#include <bit>

#include "standins/document/model/paragraph.h"

namespace standins::document {

void ParagraphIndex::Rebuild(std::vector<Paragraph*> paragraphs) {
  paragraphs_ = std::move(paragraphs);
  lengths_.assign(paragraphs_.size(), 0);
  tree_.assign(paragraphs_.size() + 1, 0);
  total_ = 0;
  // A slot remembered from the old order would give wrong starts in the new one.
  known_ = {};
  for (size_t i = 0; i < paragraphs_.size(); ++i) {
    lengths_[i] = paragraphs_[i]->Length();
    total_ += lengths_[i];
    tree_[i + 1] += lengths_[i];
    // The next node up is the index plus its lowest set bit, so node 6 adds its sum to node 8. A
    // node's children have smaller indexes, so its sum is complete when the loop reaches it, and
    // the build stays linear.
    const size_t parent = (i + 1) + ((i + 1) & (~(i + 1) + 1));
    if (parent < tree_.size()) tree_[parent] += tree_[i + 1];
  }
}

int32_t ParagraphIndex::StartOf(int32_t slot) const {
  if (slot == known_.slot) return known_.start;
  if (known_.slot >= 0 && slot == known_.slot + 1 && slot < Count()) {
    Remember(slot, known_.start + lengths_[static_cast<size_t>(known_.slot)]);
    return known_.start;
  }
  const int32_t start = TreeStartOf(slot);
  // A slot equal to Count() gives the total, but is not remembered, because the known slot must
  // index lengths_.
  if (slot >= 0 && slot < Count()) Remember(slot, start);
  return start;
}

int32_t ParagraphIndex::TreeStartOf(int32_t slot) const {
  int32_t sum = 0;
  // Clearing the lowest set bit steps to the preceding range: slot 6 adds tree_[6], then tree_[4].
  for (size_t i = static_cast<size_t>(slot); i > 0; i &= i - 1) sum += tree_[i];
  return sum;
}

int32_t ParagraphIndex::SlotAt(int32_t position) const {
  const size_t count = paragraphs_.size();
  if (count == 0) return -1;
  if (const int32_t known = KnownSlotAt(position); known >= 0) return known;
  size_t slot = 0;
  int32_t remaining = position;
  for (size_t step = std::bit_floor(count); step > 0; step >>= 1) {
    // With lengths 3, 5, 2 and position 3, step 2 fails (8 > 3) and step 1 is taken (3 <= 3),
    // giving slot 1. The equality puts a boundary in the later paragraph.
    if (slot + step <= count && tree_[slot + step] <= remaining) {
      slot += step;
      remaining -= tree_[slot];
    }
  }
  // A position at or past the total lands here; what remains does not give the last slot's start,
  // so nothing is remembered.
  if (slot >= count) return static_cast<int32_t>(count - 1);
  // The descent took exactly the lengths before the slot.
  Remember(static_cast<int32_t>(slot), position - remaining);
  return static_cast<int32_t>(slot);
}

// With lengths never negative, the paragraph that the descent finds for a position is the one
// whose extent holds it; a paragraph of no length holds none.
int32_t ParagraphIndex::KnownSlotAt(int32_t position) const {
  if (known_.slot < 0) return -1;
  if (Holds(known_, position)) return known_.slot;
  const KnownStart next{known_.slot + 1, known_.start + lengths_[static_cast<size_t>(known_.slot)]};
  if (next.slot >= Count() || !Holds(next, position)) return -1;
  known_ = next;
  return next.slot;
}

bool ParagraphIndex::Holds(KnownStart known, int32_t position) const {
  return known.start <= position && position - known.start < lengths_[static_cast<size_t>(known.slot)];
}

void ParagraphIndex::Remember(int32_t slot, int32_t start) const { known_ = {slot, start}; }

void ParagraphIndex::SetLength(int32_t slot, int32_t length) {
  const int32_t delta = length - lengths_[static_cast<size_t>(slot)];
  if (delta == 0) return;
  lengths_[static_cast<size_t>(slot)] = length;
  Add(slot, delta);
}

void ParagraphIndex::Add(int32_t slot, int32_t delta) {
  for (size_t i = static_cast<size_t>(slot) + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
  total_ += delta;
  // Strictly less, since a paragraph's own length does not move its start.
  if (slot < known_.slot) known_.start += delta;
}

}  // namespace standins::document
