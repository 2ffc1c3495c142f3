// The order and lengths of a story's paragraphs, for look-ups in logarithmic time.
#pragma once

#include <cstdint>
#include <vector>

namespace standins::document {

class Paragraph;

/// Paragraphs in reading order with a Fenwick tree over their lengths: a length change and every
/// look-up cost a logarithm; a change of order rebuilds it in linear time. The last paragraph
/// found is remembered with its start, so that the look-ups of a walk in reading order, and the
/// start asked right after a position was located, cost a comparison.
class ParagraphIndex {
 public:
  /// Replaces the contents; each paragraph learns its slot.
  void Rebuild(std::vector<Paragraph*> paragraphs);
  int32_t Count() const { return static_cast<int32_t>(paragraphs_.size()); }
  Paragraph* At(int32_t slot) const { return paragraphs_[static_cast<size_t>(slot)]; }
  /// Sum of the lengths of the paragraphs before `slot`.
  int32_t StartOf(int32_t slot) const;
  int32_t Total() const { return total_; }
  /// The slot of the paragraph that holds `position`, clamped to the last one.
  int32_t SlotAt(int32_t position) const;
  /// Records a new length for `slot`.
  void SetLength(int32_t slot, int32_t length);

 private:
  /// A slot below Count() and the sum of the lengths before it; slot -1 when none is known.
  struct KnownStart {
    int32_t slot = -1;
    int32_t start = 0;
  };

  void Add(int32_t slot, int32_t delta);
  int32_t TreeStartOf(int32_t slot) const;
  /// The known slot or the one after it, when it holds `position`; -1 otherwise.
  int32_t KnownSlotAt(int32_t position) const;
  bool Holds(KnownStart known, int32_t position) const;
  void Remember(int32_t slot, int32_t start) const;

  std::vector<Paragraph*> paragraphs_;
  std::vector<int32_t> lengths_;
  std::vector<int32_t> tree_;
  int32_t total_ = 0;
  mutable KnownStart known_;
};

}  // namespace standins::document
