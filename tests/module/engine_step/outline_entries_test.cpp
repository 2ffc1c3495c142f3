// The outline-entry list: document order, level steps of at most one, then the object elements.
#include <gtest/gtest.h>

#include "module/structmodel/bookmarks.h"
#include "module/workflow/outline_entries.h"

namespace {

using namespace vlmx;

// Fills the global paragraph and object tables, runs the collection and checks the entry list it
// builds. Paragraphs come first, ordered by index and with their levels adjusted, and the object
// elements follow, ordered by key. Collecting empties the source tables, and the destructor clears
// all three containers because they outlive a test.
class OutlineEntriesTest : public ::testing::Test {
 protected:
  ~OutlineEntriesTest() override {
    PrimaryElementTable.clear();
    SecondaryElementTable.clear();
    OutlineEntryList.clear();
  }
  static void AddParagraph(int32_t paragraphIndex, int32_t kind, const char16_t* title = u"") {
    auto element = std::make_unique<MarkedElement>();
    element->paragraphIndex = paragraphIndex;
    element->kind = kind;
    element->label = std::make_shared<com::Bstr>(title);
    // Geometry and size get values that are not empty, so that a test can see the collection clear
    // them; the pointer to itself owns nothing.
    element->geometry = element.get();
    element->size = 7;
    PrimaryElementTable.push_back(std::move(element));
  }
  static void AddObject(int32_t orderKey, int32_t number) {
    auto element = std::make_unique<MarkedElement>();
    element->orderKey = orderKey;
    element->number = number;
    SecondaryElementTable.push_back(std::move(element));
  }
  static std::vector<int32_t> Levels() {
    std::vector<int32_t> levels;
    for (const auto& entry : OutlineEntryList) levels.push_back(entry->kind);
    return levels;
  }
};

TEST_F(OutlineEntriesTest, LevelsStepDownByAtMostOne) {
  const struct {
    // A level may be at most one deeper than the entry before, so in {1, 3, 3, 2} the first 3
    // becomes 2. The second 3 stays beside it at 2 instead of stepping down to 3. The first entry
    // may start deeper than 1, as {2, 1} shows.
    std::vector<int32_t> kinds;
    std::vector<int32_t> levels;
  } cases[] = {
      {{1, 3, 3, 2}, {1, 2, 2, 2}}, {{1, 4}, {1, 2}}, {{2, 1}, {2, 1}}, {{1, 2, 3, 1}, {1, 2, 3, 1}}};
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < c.kinds.size(); ++i) AddParagraph(static_cast<int32_t>(i), c.kinds[i]);
    ASSERT_TRUE(CollectBookmarkElementNames());
    // The list is not cleared between cases, so each collection has to start it afresh.
    EXPECT_EQ(Levels(), c.levels);
    EXPECT_TRUE(PrimaryElementTable.empty());
  }
}

TEST_F(OutlineEntriesTest, DocumentOrderDropsRepeatedAndOutOfFlowIndexes) {
  AddParagraph(5, 1, u"later");
  AddParagraph(2, 1, u"first");
  AddParagraph(2, 1, u"repeat");
  AddParagraph(999999999, 1, u"outside");
  AddParagraph(-1, 1, u"negative");
  CollectBookmarkElementNames();
  ASSERT_EQ(OutlineEntryList.size(), 2u);
  // Of the two paragraphs with index 2, the one added first is kept.
  EXPECT_EQ(OutlineEntryList[0]->label->Str(), u"first");
  EXPECT_EQ(OutlineEntryList[1]->label->Str(), u"later");
  EXPECT_EQ(OutlineEntryList[0]->geometry, nullptr);
  EXPECT_EQ(OutlineEntryList[0]->size, 0);
  // All five paragraphs count as found, including the three dropped; the fixture does not reset
  // these counters.
  EXPECT_EQ(g_nOutlineParagraphsFound, 5);
  EXPECT_EQ(g_nOutlineParagraphsTaken, 2);
}

TEST_F(OutlineEntriesTest, ObjectElementsFollowSortedAndStable) {
  AddParagraph(0, 1);
  AddObject(3, 1);
  AddObject(1, 2);
  AddObject(3, 3);
  CollectBookmarkElementNames();
  ASSERT_EQ(OutlineEntryList.size(), 4u);
  // Keys 3, 1, 3 belong to numbers 1, 2, 3: key 1 moves to the front, and the two with key 3 keep
  // the order they were added in, giving 2, 1, 3.
  EXPECT_EQ(OutlineEntryList[1]->number, 2);
  EXPECT_EQ(OutlineEntryList[2]->number, 1);
  EXPECT_EQ(OutlineEntryList[3]->number, 3);
  EXPECT_TRUE(SecondaryElementTable.empty());
}

TEST_F(OutlineEntriesTest, ChildCountsFollowTheLevels) {
  for (const int32_t kind : {1, 2, 2, 3, 1})
    AddParagraph(static_cast<int32_t>(OutlineEntryList.size() + PrimaryElementTable.size()), kind);
  ASSERT_TRUE(CollectOutlineEntries());
  std::vector<int32_t> children;
  for (const auto& entry : OutlineEntryList) children.push_back(entry->childCount);
  // Only direct children count: the first entry has the two at level 2, and the level 3 entry
  // belongs to the second of those.
  EXPECT_EQ(children, (std::vector<int32_t>{2, 0, 1, 0, 0}));
}

TEST_F(OutlineEntriesTest, EmptyTablesGiveAnEmptyList) {
  // Having nothing to collect is a success, not a failure.
  EXPECT_TRUE(CollectBookmarkElementNames());
  EXPECT_TRUE(OutlineEntryList.empty());
}

}  // namespace
