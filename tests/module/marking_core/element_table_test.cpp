// Element tables: numbering over chunks, lookup by colour and page, and ownership.
#include <gtest/gtest.h>

#include "module/marking/color_ids.h"
#include "module/marking/element_table.h"
#include "module/structmodel/struct_elem.h"

namespace {

using namespace vlmx;

/// An element that counts its own deletion.
struct CountedElement : CStructElem {
  explicit CountedElement(int* deletions) : deletions_(deletions) {}
  ~CountedElement() override { ++*deletions_; }
  int* deletions_;
};

/// A table of `size` ids from index 1 whose chunks hold the given numbers of elements; the
/// elements are numbered in the order they were added.
class FilledTable {
 public:
  FilledTable(int32_t size, std::vector<int32_t> chunkSizes, std::vector<int32_t> pageChunks)
      : table(ColorFromIndex(1), ColorFromIndex(size), 0, 0) {
    for (size_t chunk = 0; chunk < chunkSizes.size(); ++chunk)
      for (int32_t slot = 0; slot < chunkSizes[chunk]; ++slot) {
        elements.push_back(new CountedElement(&deletions));
        table.AddElement(ColorFromIndex(slot + 1), static_cast<int32_t>(chunk), elements.back());
      }
    for (int32_t chunk : pageChunks) table.AppendPageChunk(chunk);
  }
  /// The element found for the id of `index` on `page`, or null.
  CStructElem* Find(int32_t index, int32_t page) {
    CStructElem* found = nullptr;
    table.FindByColor(ColorFromIndex(index), page, &found);
    return found;
  }

  int deletions = 0;
  std::vector<CStructElem*> elements;
  CElementTable table;
};

TEST(ElementTable, ElementNumbersRunThroughTheChunks) {
  FilledTable filled(3, {3, 3, 1}, {0});
  EXPECT_EQ(filled.table.GetCount(), 7);
  for (int32_t e = 0; e < 7; ++e) {
    CStructElem* found = nullptr;
    filled.table.GetElementAt(e, &found);
    EXPECT_EQ(found, filled.elements[static_cast<size_t>(e)]) << e;
  }
  CStructElem* untouched = filled.elements[0];
  filled.table.GetElement(7, &untouched);
  filled.table.GetElement(-1, &untouched);
  EXPECT_EQ(untouched, filled.elements[0]);
}

TEST(ElementTable, EmptyTableFindsNothing) {
  CElementTable table(ColorFromIndex(1), ColorFromIndex(10), 0, 0);
  table.AppendPageChunk(0);
  CStructElem* found = nullptr;
  table.GetElement(0, &found);
  table.FindByColor(ColorFromIndex(1), 0, &found);
  table.FindByColor(ColorFromIndex(1), 5, &found);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(table.GetCount(), 0);
}

TEST(ElementTable, PageThatHoldsTheWrapOfTheRange) {
  // Pass 1 ends and pass 2 starts on page 1, whose page chunk is 1 while the cursor is at 0.
  FilledTable filled(4, {4, 4}, {0, 1});
  EXPECT_EQ(filled.Find(3, 1), filled.elements[2]) << "near the end: still the earlier pass";
  EXPECT_EQ(filled.Find(4, 1), filled.elements[3]);
  EXPECT_EQ(filled.Find(1, 1), filled.elements[4]) << "farther from the end: the range wrapped";
  EXPECT_EQ(filled.Find(2, 1), filled.elements[5]) << "the cursor stays on the new pass";
}

TEST(ElementTable, PagesChunkWithoutElementsFallsBackToThePreviousChunk) {
  // A story that exactly fills its chunk records the next chunk number, which does not exist.
  FilledTable filled(3, {3}, {1});
  EXPECT_EQ(filled.Find(2, 0), filled.elements[1]);
  FilledTable partial(3, {3, 1}, {0, 1});
  partial.table.SeekPage(1);
  EXPECT_EQ(partial.Find(2, 1), partial.elements[1]) << "slot 1 is past the last chunk's end";
  EXPECT_EQ(partial.Find(1, 1), partial.elements[3]);
}

TEST(ElementTable, OneIdTableOpensAChunkPerElement) {
  FilledTable filled(1, {}, {});
  for (int i = 0; i < 3; ++i) {
    filled.elements.push_back(new CountedElement(&filled.deletions));
    filled.table.AddElement(ColorFromIndex(1), i, filled.elements.back());
  }
  filled.table.AppendPageChunk(0);
  filled.table.AppendPageChunk(2);
  EXPECT_EQ(filled.table.GetCount(), 3);
  EXPECT_EQ(filled.Find(1, 1), filled.elements[1]) << "the chunk before the page's, beyond the cursor";
  filled.table.SeekPage(1);
  EXPECT_EQ(filled.Find(1, 1), filled.elements[2]);
}

TEST(ElementTable, ChunkNumberPastTheEndAddsToTheLastChunk) {
  FilledTable filled(5, {2}, {0});
  auto* extra = new CountedElement(&filled.deletions);
  filled.table.AddElement(0, 7, extra);
  EXPECT_EQ(filled.table.GetCount(), 3);
  CStructElem* found = nullptr;
  filled.table.GetElement(2, &found);
  EXPECT_EQ(found, extra);
}

TEST(ElementTable, ClearDeletesAnElementHeldTwiceOnce) {
  int deletions = 0;
  {
    CElementTable table(ColorFromIndex(1), ColorFromIndex(4), 0, 0);
    auto* shared = new CountedElement(&deletions);
    table.AddElement(0, 0, shared);
    table.AddElement(0, 0, new CountedElement(&deletions));
    table.AddElement(0, 0, shared);
    table.Clear();
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(table.GetCount(), 0);
    table.AddElement(0, 0, new CountedElement(&deletions));
  }
  EXPECT_EQ(deletions, 3) << "the destructor clears what is left";
}

}  // namespace
