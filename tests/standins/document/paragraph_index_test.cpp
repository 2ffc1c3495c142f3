// The paragraph index answers as a plain sum of lengths would, whatever order the look-ups and
// length changes come in: the remembered start must follow every change before it.
#include "standins/document/model/paragraph_index.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "standins/document/model/paragraph.h"

namespace standins::document {
namespace {

/// The index beside the lengths it should reflect, answered by brute force.
class IndexBesideModel {
 public:
  explicit IndexBesideModel(size_t count) : lengths_(count, 1) {
    std::vector<Paragraph*> order;
    for (size_t i = 0; i < count; ++i)
      order.push_back(paragraphs_.emplace_back(std::make_unique<Paragraph>()).get());
    index_.Rebuild(order);
  }

  void SetLength(int32_t slot, int32_t length) {
    lengths_[static_cast<size_t>(slot)] = length;
    index_.SetLength(slot, length);
  }

  int32_t ModelStartOf(int32_t slot) const {
    int32_t start = 0;
    for (int32_t i = 0; i < slot; ++i) start += lengths_[static_cast<size_t>(i)];
    return start;
  }

  int32_t ModelSlotAt(int32_t position) const {
    const auto count = static_cast<int32_t>(lengths_.size());
    for (int32_t slot = 0; slot < count; ++slot) {
      if (position < ModelStartOf(slot + 1)) return slot;
    }
    return count - 1;
  }

  int32_t ModelTotal() const { return ModelStartOf(static_cast<int32_t>(lengths_.size())); }

  const ParagraphIndex& Index() const { return index_; }

 private:
  std::vector<std::unique_ptr<Paragraph>> paragraphs_;
  std::vector<int32_t> lengths_;
  ParagraphIndex index_;
};

TEST(ParagraphIndexTest, WalkInReadingOrderFindsEachParagraphAndItsStart) {
  IndexBesideModel index(7);
  const int32_t lengths[] = {3, 0, 5, 1, 0, 0, 4};
  for (int32_t slot = 0; slot < 7; ++slot) index.SetLength(slot, lengths[slot]);
  for (int32_t position = 0; position <= index.ModelTotal() + 2; ++position) {
    const int32_t slot = index.Index().SlotAt(position);
    EXPECT_EQ(slot, index.ModelSlotAt(position)) << "position " << position;
    EXPECT_EQ(index.Index().StartOf(slot), index.ModelStartOf(slot)) << "position " << position;
  }
  for (int32_t slot = 0; slot <= 7; ++slot) EXPECT_EQ(index.Index().StartOf(slot), index.ModelStartOf(slot));
  EXPECT_EQ(index.Index().Total(), 13);
}

TEST(ParagraphIndexTest, LengthChangesBeforeBesideAndAfterTheLastLookUpAreSeen) {
  IndexBesideModel index(40);
  std::mt19937 random(28);
  std::uniform_int_distribution<int32_t> slots(0, 39);
  std::uniform_int_distribution<int32_t> lengths(0, 6);
  std::uniform_int_distribution<int> action(0, 3);
  for (int step = 0; step < 4000; ++step) {
    const int32_t slot = slots(random);
    switch (action(random)) {
      case 0:
        index.SetLength(slot, lengths(random));
        ASSERT_EQ(index.Index().Total(), index.ModelTotal()) << "step " << step;
        break;
      case 1:
        ASSERT_EQ(index.Index().StartOf(slot), index.ModelStartOf(slot)) << "step " << step;
        break;
      default: {
        const int32_t position = std::uniform_int_distribution<int32_t>(0, index.ModelTotal() + 1)(random);
        ASSERT_EQ(index.Index().SlotAt(position), index.ModelSlotAt(position)) << "step " << step;
        break;
      }
    }
  }
}

}  // namespace
}  // namespace standins::document
