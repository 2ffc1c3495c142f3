#include "standins/document/model/paragraph_index.h"

#include <bit>

#include "standins/document/model/paragraph.h"

namespace standins::document {

void ParagraphIndex::Rebuild(std::vector<Paragraph*> paragraphs) {
  paragraphs_ = std::move(paragraphs);
  lengths_.assign(paragraphs_.size(), 0);
  tree_.assign(paragraphs_.size() + 1, 0);
  for (size_t i = 0; i < paragraphs_.size(); ++i) {
    lengths_[i] = paragraphs_[i]->Length();
    tree_[i + 1] += lengths_[i];
    const size_t parent = (i + 1) + ((i + 1) & (~(i + 1) + 1));
    if (parent < tree_.size()) tree_[parent] += tree_[i + 1];
  }
}

int32_t ParagraphIndex::StartOf(int32_t slot) const {
  int32_t sum = 0;
  for (size_t i = static_cast<size_t>(slot); i > 0; i &= i - 1) sum += tree_[i];
  return sum;
}

int32_t ParagraphIndex::Total() const { return StartOf(Count()); }

int32_t ParagraphIndex::SlotAt(int32_t position) const {
  const size_t count = paragraphs_.size();
  if (count == 0) return -1;
  size_t slot = 0;
  int32_t remaining = position;
  for (size_t step = std::bit_floor(count); step > 0; step >>= 1) {
    if (slot + step <= count && tree_[slot + step] <= remaining) {
      slot += step;
      remaining -= tree_[slot];
    }
  }
  return static_cast<int32_t>(slot < count ? slot : count - 1);
}

void ParagraphIndex::SetLength(int32_t slot, int32_t length) {
  const int32_t delta = length - lengths_[static_cast<size_t>(slot)];
  if (delta == 0) return;
  lengths_[static_cast<size_t>(slot)] = length;
  Add(slot, delta);
}

void ParagraphIndex::Add(int32_t slot, int32_t delta) {
  for (size_t i = static_cast<size_t>(slot) + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
}

}  // namespace standins::document
