// The list walker: each item takes its Word paragraph, a list standing in a list goes into the
// body of the item before it, and on the dynamic route items are counted and registered.
#include "module/tagging/rework_steps/list_descent.h"
#include "module/tagging/rework_steps/list_items.h"
#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {
namespace {

using vlmx::ListWalkOptions;

// Pairs a list built by hand with six plain Word paragraphs. The paragraphs aren't list items in
// Word, so the tests depend only on the order in which the walker takes them.
class ListWalk : public ReworkTest {
 protected:
  void SetUp() override {
    ReworkTest::SetUp();
    DocxBuilder builder;
    for (int i = 1; i <= 6; ++i) builder.Paragraph("paragraph " + std::to_string(i));
    tagging = &Open(builder);
    list = Add("L");
  }

  /// An item with a label and a body holding one paragraph.
  pdf::Element Item(pdf::Element parent) {
    const pdf::Element item = Add("LI", parent);
    Add("Lbl", item);
    Add("P", Add("LBody", item));
    return item;
  }

  /// Walks the list from Word's first paragraph; the ID of the paragraph it stopped at.
  std::string Walk(const ListWalkOptions& options, int32_t* count = nullptr) {
    // The walker moves this object on as it goes, so afterwards it is the first paragraph that was
    // not used, or empty when Word has no more.
    paragraph = com::Dispatch(document.Paragraphs().Item(1).Object());
    vlmx::ProcessListItems(*tagging, list, paragraph, count, options);
    if (!paragraph) return "none";
    const std::u16string id = paragraph.Get<std::u16string>(u"ID");
    return std::string(id.begin(), id.end());
  }

  vlmx::TaggingContext* tagging = nullptr;
  pdf::Element list;
  com::Dispatch paragraph;
};

TEST_F(ListWalk, NestsAListInTheBodyOfTheItemBeforeItAndWalksItsItems) {
  Item(list);
  const pdf::Element nested = Add("L", list);
  Item(nested);
  Item(nested);
  Item(list);
  // The walk starts at the first paragraph. The nested list takes none for itself but its two
  // items do, so 1 + 4 items ends at the fifth.
  EXPECT_EQ(Walk({}), "P5") << "four items, one paragraph each";
  EXPECT_EQ(Tree(list),
            "L\n  LI\n    Lbl\n    LBody\n      P\n      L\n        LI\n          Lbl\n          LBody\n"
            "            P\n        LI\n          Lbl\n          LBody\n            P\n"
            "  LI\n    Lbl\n    LBody\n      P\n");
}

// With no item before it, there is no body that the nested list could move into. Its item is still
// walked: two items lead from the first paragraph to the third.
TEST_F(ListWalk, AListThatOpensTheListStaysWhereItIs) {
  const pdf::Element nested = Add("L", list);
  Item(nested);
  Item(list);
  EXPECT_EQ(Walk({}), "P3");
  EXPECT_EQ(Tree(list),
            "L\n  L\n    LI\n      Lbl\n      LBody\n        P\n  LI\n    Lbl\n    LBody\n      P\n");
}

TEST_F(ListWalk, SkippingTheOnlyItemLeavesEverythingAsItWas) {
  Item(list);
  ListWalkOptions options;
  // The list's single item is the one skipped, so neither the paragraph nor the count moves.
  options.skipFirst = true;
  int32_t count = 0;
  UseDynamicView();
  EXPECT_EQ(Walk(options, &count), "P1");
  EXPECT_EQ(count, 0);
}

TEST_F(ListWalk, TheDynamicRouteCountsAndRegistersTheItems) {
  UseDynamicView();
  document.Paragraphs().Item(1).SetID(u"P1L2");
  document.Paragraphs().Item(2).SetID(u"P2L2");
  // Only the second paragraph's ID is asked for as a cross-reference target, so only that one is
  // expected among the cross-reference elements.
  tagging->m_crossRefMap.insert(u"P2L2");
  const pdf::Element first = Item(list);
  Item(list);
  ListWalkOptions options;
  options.registerIds = true;
  int32_t count = 0;
  EXPECT_EQ(Walk(options, &count), "P3");
  EXPECT_EQ(count, 2);
  ASSERT_EQ(tagging->m_paragraphElements.count("P1L2"), 1u);
  EXPECT_EQ(tagging->m_paragraphElements.at("P1L2"), vlmx::FindListItemBody(first));
  // The locator is the part of the ID after the paragraph's own "P1" or "P2", which both items
  // share.
  EXPECT_EQ(tagging->m_listLocator, u"L2");
  ASSERT_EQ(tagging->m_crossRefElements.count(u"P2L2"), 1u);
  EXPECT_EQ(tagging->m_crossRefElements.at(u"P2L2"), list) << "the list, not the item";
}

TEST_F(ListWalk, StopsPairingWhenWordHasNoNextParagraph) {
  // Eight items face six Word paragraphs. Pairing ends after the sixth, and the last two items are
  // not counted.
  for (int i = 0; i < 8; ++i) Item(list);
  int32_t count = 0;
  UseDynamicView();
  EXPECT_EQ(Walk({}, &count), "none");
  EXPECT_EQ(count, 6) << "Word's paragraphs, not the list's items";
}

TEST_F(ListWalk, FollowsLastKidsToTheBodyOrTheDeepestLevel) {
  const pdf::Element item = Item(list);
  const pdf::Element body = vlmx::FindListItemBody(item);
  EXPECT_EQ(TypeOf(body), "LBody");
  EXPECT_EQ(vlmx::FindDeepestListElement(list), body);
  const pdf::Element paragraphOnly = Add("P");
  EXPECT_EQ(vlmx::FindListItemBody(paragraphOnly), paragraphOnly)
      << "an element without kids is its own body";
  const pdf::Element marked = Add("LI", list);
  // The new item is now the list's last kid, so the descent goes into it instead of the earlier
  // item, and its marked content is not an element to go down to.
  AddMarkedContent(marked, "LI");
  EXPECT_EQ(vlmx::FindDeepestListElement(list), marked) << "stops at an item ending in marked content";
}

}  // namespace
}  // namespace rework_test
