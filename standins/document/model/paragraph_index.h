// The order and lengths of a story's paragraphs, for look-ups in logarithmic time.
#pragma once

#include <cstdint>
#include <vector>

namespace standins::document {

class Paragraph;

/// Paragraphs in reading order with a Fenwick tree over their lengths: a length change and every
/// look-up cost a logarithm; a change of order rebuilds it in linear time.
class ParagraphIndex {
 public:
  /// Replaces the contents; each paragraph learns its slot.
  void Rebuild(std::vector<Paragraph*> paragraphs);
  int32_t Count() const { return static_cast<int32_t>(paragraphs_.size()); }
  Paragraph* At(int32_t slot) const { return paragraphs_[static_cast<size_t>(slot)]; }
  /// Sum of the lengths of the paragraphs before `slot`.
  int32_t StartOf(int32_t slot) const;
  int32_t Total() const;
  /// The slot of the paragraph that holds `position`, clamped to the last one.
  int32_t SlotAt(int32_t position) const;
  /// Records a new length for `slot`.
  void SetLength(int32_t slot, int32_t length);

 private:
  void Add(int32_t slot, int32_t delta);
  std::vector<Paragraph*> paragraphs_;
  std::vector<int32_t> lengths_;
  std::vector<int32_t> tree_;
};

}  // namespace standins::document
