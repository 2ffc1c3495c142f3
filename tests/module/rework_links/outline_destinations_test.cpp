// Structure destinations for outline items: the nearest Word bookmark of the page, each one
// serving one item.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework_steps/outline_destinations.h"
#include "module/tagging/rework_steps/structured_destination_builder.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "tests/module/rework_links/links_fixture.h"

namespace {

using namespace rework_test;
using vlmx::BookmarkPosition;

// Both heights are given because the distance to a bookmark takes the second y into account as
// well; page and x values are the same for all.
BookmarkPosition At(float y, float secondY) { return {1, 72.0f, 80.0f, y, secondY, u""}; }

// The gap is the smaller of the distances from `top` to the two y values, and it must stay below
// 24: y 123.9 is reached from 100.0 (23.9) but not from 99.9 (24). The result is an index into the
// list of locators, or -1 when none is in reach.
TEST(NearestBookmark, TakesTheFirstSmallestGapBelowTheReach) {
  const vlmx::BookmarkPositions positions = {{u"A", At(123.9f, 500.0f)},
                                             {u"B", At(300.0f, 110.0f)},
                                             {u"C", At(110.0f, -1.0f)},
                                             {u"D", At(200.0f, 200.0f)}};
  // In the third case A is 12.9 away and B only 1, through its second y of 110. In the fifth, C
  // lies 100 away by its first y, but the -1 in the second is taken as a height, and |10 - (-1)| =
  // 11 is in reach. In the last, X has no record yet still holds index 0, so D is reported as 1.
  struct Case {
    const char* what;
    std::vector<std::u16string> locators;
    float top;
    int32_t expected;
  } cases[] = {
      {"23.9 points away", {u"A"}, 100.0f, 0},
      {"24 points away", {u"A"}, 99.9f, -1},
      {"the second y counts", {u"A", u"B"}, 111.0f, 1},
      {"equal gaps: the first in the list", {u"B", u"C"}, 110.0f, 0},
      {"-1 as second y enters the minimum", {u"C"}, 10.0f, 0},
      {"a locator without a record", {u"X", u"D"}, 201.0f, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(vlmx::NearestBookmark(c.locators, positions, c.top), c.expected) << c.what;
}

class OutlineDestinations : public LinksTest {
 protected:
  void SetUp() override {
    LinksTest::SetUp();
    Open(DocxBuilder().Paragraph("one"));
    section = Add("Sect");
  }

  /// Runs the step on a builder made now, with the page's height recorded unless `withHeight`
  /// is false.
  void Run(bool withHeight = true) {
    // A new builder starts each run, and it is the test that supplies the height, under page index
    // 0, while the step is called with page number 1.
    const auto builder = vlmx::MakeStructuredDestinationBuilder(*context);
    if (withHeight) builder->m_pageHeights[0] = kPageHeight;
    vlmx::AddBookmarkStructDestinations(builder.get(), 1);
  }

  /// A paragraph element under a Word bookmark at y on page 1.
  pdf::Element BookmarkedParagraph(const char16_t* locator, float y) {
    // The same locator goes into two maps: one gives the position used to measure the distance,
    // the other the element that the outline item will point at. The second y of -1 is far from
    // the heights used in these tests and never wins.
    const pdf::Element element = Add("P", section);
    context->m_bookmarkPositions[locator] = {1, 72.0f, -1.0f, y, -1.0f, locator};
    context->m_destinationElements[locator] = element;
    return element;
  }

  pdf::Action ActionOf(pdf::Bookmark item) const {
    return vlmx::CallHost(pdf::DocModel::BookmarkAction, item);
  }

  pdf::Element section;
};

// All three items sit at 101. The parent takes P1 (gap 1), the child finds P1 taken and gets P2
// (gap 9), and the third has nothing left. This also fixes the order: a child is served before its
// parent's next sibling.
TEST_F(OutlineDestinations, GivesEachItemTheNearestBookmarkThatNoEarlierItemTook) {
  const pdf::Element first = BookmarkedParagraph(u"P1", 100.0f);
  const pdf::Element second = BookmarkedParagraph(u"P2", 110.0f);
  const pdf::Bookmark parent = AddOutlineItem(101.0f);
  const pdf::Bookmark child = AddOutlineItem(101.0f, parent);
  const pdf::Bookmark third = AddOutlineItem(101.0f);
  Run();
  EXPECT_TRUE(PointsAt(ActionOf(parent), first));
  EXPECT_TRUE(PointsAt(ActionOf(child), second));
  EXPECT_FALSE(HasStructureDestination(ActionOf(third)));
}

// Both unusable items come before the good one and at the bookmark's own height. If either used up
// the bookmark, the last item would get no destination.
TEST_F(OutlineDestinations, PassesOverAnItemWithoutActionOrDestination) {
  const pdf::Element element = BookmarkedParagraph(u"P1", 100.0f);
  AddOutlineItem(100.0f, {}, false);
  const pdf::Bookmark noDestination = AddOutlineItem(100.0f);
  // Taking the D key out leaves an action that has no destination, which differs from the item
  // above that has no action at all.
  vlmx::CallHost(pdf::PdfObj::DictRemove,
                 vlmx::CallHost(pdf::DocModel::ActionDictionary, ActionOf(noDestination)),
                 vlmx::MakeAtom("D"));
  const pdf::Bookmark item = AddOutlineItem(100.0f);
  Run();
  EXPECT_TRUE(PointsAt(ActionOf(item), element));
}

// The first run has the height but no bookmark. The second has a bookmark at exactly the item's
// height but no page height, so the missing height alone must keep the item unplaced.
TEST_F(OutlineDestinations, AddsNothingOnAPageWithoutBookmarksOrWithoutItsHeight) {
  const pdf::Bookmark item = AddOutlineItem(100.0f);
  Run();
  EXPECT_FALSE(HasStructureDestination(ActionOf(item)));
  BookmarkedParagraph(u"P1", 100.0f);
  Run(false);
  EXPECT_FALSE(HasStructureDestination(ActionOf(item)));
}

}  // namespace
