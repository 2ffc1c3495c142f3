// The reading-order pass: regions grouped by owner, trailing floating regions merged, regions
// sorted by geometry, and the page content rewritten in that order.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/page_region.h"
#include "module/tagging/print/region_order.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "tests/module/print_page/print_page_fixture.h"

namespace print_page_test {
namespace {

using vlmx::CallHost;
using vlmx::PageRegion;

// Exercises the pass that puts a printed page's content into reading order, both whole through
// OrderPageRegions and in its separate steps of merging, sorting and turning boxes. The whole-pass
// tests draw a page and read the rewritten content back with DumpContent, while the step tests
// mostly fill pageRecord.m_regions by hand and then compare the names or boxes left in it. Boxes
// are bottom-up page coordinates in fixed-point units, so a region's top is greater than its
// bottom.
constexpr pdf::Fixed Pt(int32_t points) { return points * pdf::kFixedOne; }

class RegionOrderTest : public PrintPageTest {
 protected:
  // The record holds plain pointers to regions that Region() allocates, so whatever is still
  // listed is deleted here. The list is cleared before the base teardown so that the record keeps
  // no pointers to deleted regions.
  void TearDown() override {
    for (PageRegion* region : pageRecord.m_regions) delete region;
    pageRecord.m_regions.clear();
    PrintPageTest::TearDown();
  }
  /// A region of a type with a box in points (left, top, right, bottom).
  PageRegion* Region(const char16_t* name, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // The region has no structure element and no page objects, so a test that uses it depends on
    // its name and box alone.
    auto* region = new PageRegion(pdf::Element(), name);
    region->box = {Pt(left), Pt(top), Pt(right), Pt(bottom)};
    pageRecord.m_regions.push_back(region);
    return region;
  }
  std::string Order() {
    std::string text;
    // Each char16_t is narrowed to a char, which keeps names readable only while they are ASCII.
    for (const PageRegion* region : pageRecord.m_regions)
      text += (text.empty() ? "" : " ") + std::string(region->name.begin(), region->name.end());
    return text;
  }
  /// Wraps each text object of the page in a container of a new element of the type, in order.
  void OwnTextObjects(std::initializer_list<const char*> types) {
    const pdf::Object pageDictionary = CallHost(pdf::DocModel::PageDictionary, pageRecord.m_page);
    // The index walks from the first page object and the kind of object is not checked, so a test
    // must draw its text objects first, one for each type it passes.
    int32_t index = 0;
    for (const char* type : types) {
      const pdf::ContentObject text = CallHost(pdf::PageEditRead::ObjectAt, pageRecord.m_pageContent, index);
      // The container gets a copy, because the original still belongs to the page content until it
      // is removed below.
      const pdf::ContentObject copy = CallHost(pdf::PageEditWrite::CopyObject, text, 2);
      const pdf::Content inner = CallHost(pdf::PageEditWrite::NewContent);
      CallHost(pdf::PageEditWrite::InsertObject, inner, pdf::kInsertLast, copy);
      const pdf::ContentObject container =
          CallHost(pdf::PageEditWrite::NewContainer, vlmx::MakeAtom(type), pdf::Object(), true);
      CallHost(pdf::PageEditWrite::SetContainerContent, container, inner);
      CallHost(pdf::PageEditWrite::RemoveObject, pageRecord.m_pageContent, index);
      // The position names the object to insert after, so index - 1 puts the container into the
      // slot just freed; for the first object that is -1.
      CallHost(pdf::PageEditWrite::InsertObject, pageRecord.m_pageContent, index - 1, container);
      const pdf::Element element =
          vlmx::NewStructElement(vlmx::CurrentElementCreation(), vlmx::MakeAtom(type));
      // This kid ties the container to the new element. It is what lets a later lookup from the
      // page dictionary and the container find the owner again.
      CallHost(pdf::StructWrite::InsertMarkedContentKid, element, pageDictionary, container,
               pdf::kInsertLast);
      ++index;
    }
  }
};

// The text goes into a PDF literal string unescaped, so a backslash or an unbalanced parenthesis
// in it would change what is drawn.
std::string TextAt(int32_t y, const std::string& text) {
  return "BT /F1 10 Tf 72 " + std::to_string(y) + " Td (" + text + ") Tj ET\n";
}

TEST_F(RegionOrderTest, PageContentIsRewrittenTopDown) {
  // Drawn in the order 100, 700, 400 from the page bottom, the objects must come out as 700, 400,
  // 100. The line has no container and still takes its place between the paragraphs.
  AddPage(TextAt(100, "low") + TextAt(700, "high") + "72 400 m 200 400 l S\n");
  OwnTextObjects({"P", "P"});
  vlmx::OrderPageRegions(pageRecord);
  EXPECT_EQ(DumpContent(pageRecord.m_pageContent), "P[Text(high)] Path P[Text(low)]");
  EXPECT_TRUE(pageRecord.m_regions.empty());
  const pdf::Object pageDictionary = CallHost(pdf::DocModel::PageDictionary, pageRecord.m_page);
  // Index 1 is the bare path, which has no owner to look up.
  for (const int32_t index : {0, 2}) {  // the containers keep their place in the tree
    pdf::Element owner;
    EXPECT_TRUE(CallHost(pdf::StructRead::ElementOfMarkedContent, pageDictionary,
                         CallHost(pdf::PageEditRead::ObjectAt, pageRecord.m_pageContent, index), &owner));
  }
}

TEST_F(RegionOrderTest, APageWithFooterGraphicsAndPrintingArtifactsKeepsItsOrder) {
  // The lower text is drawn first, so any reordering would show up as "high" before "low".
  AddPage(TextAt(100, "low") + TextAt(700, "high"));
  pageRecord.m_footerGraphics = 1;
  pageRecord.m_printingArtifacts = 1;
  vlmx::OrderPageRegions(pageRecord);
  EXPECT_EQ(DumpContent(pageRecord.m_pageContent), "Text(low) Text(high)");
}

TEST_F(RegionOrderTest, TrailingFloatingRegionJoinsTheEarlierOneItMeets) {
  Region(u"P", 0, 800, 100, 750);
  Region(u"Frame", 100, 700, 300, 600);
  Region(u"Shape", 400, 300, 500, 200);
  // It shares x 250 to 300 and y 600 to 650 with the frame. The union runs from the frame's left
  // 100 and top 700 to this box's right 350 and bottom 550.
  Region(u"TextBox", 250, 650, 350, 550);  // meets the frame, past a shape that it does not meet
  vlmx::MergeTrailingFloatingRegions(pageRecord);
  EXPECT_EQ(Order(), "P Frame Shape");
  EXPECT_EQ(pageRecord.m_regions[1]->box, (pdf::FixedRect{Pt(100), Pt(700), Pt(350), Pt(550)}));
}

TEST_F(RegionOrderTest, RegionsSortByTopThenRightEdgeAndMeetingOnesKeepTheirOrder) {
  Region(u"right", 200, 500, 300, 400);
  // It has the same top as "right", 500, but its right edge is 100 against 300, so it comes first
  // although it was added later.
  Region(u"left", 0, 500, 100, 400);
  Region(u"top", 0, 700, 100, 600);
  Region(u"meets-top", 50, 650, 150, 550);
  vlmx::SortRegions(pageRecord);
  EXPECT_EQ(Order(), "top meets-top left right");
}

TEST_F(RegionOrderTest, FlowRegionsOfAMultiColumnPageKeepTheirOrder) {
  Region(u"Table", 0, 300, 100, 200);
  Region(u"Table", 300, 700, 400, 600);
  Region(u"low", 300, 100, 400, 50);
  pageRecord.m_regions[0]->name = u"Table";
  pageRecord.m_multiColumn = true;
  vlmx::SortRegions(pageRecord);
  // By geometry the second table, with its top at 700, would lead. A top of 300 in front shows
  // that the tables kept the order in which they were added.
  EXPECT_EQ(pageRecord.m_regions[0]->box.top, Pt(300));
}

// The three rules form a ring, so no region is free of a predecessor. Letting the first listed
// one, a, go out frees b, and b then frees c.
TEST_F(RegionOrderTest, ACycleIsBrokenAtItsFirstRegion) {
  Region(u"a", 0, 100, 100, 0);      // meets b: a before b
  Region(u"b", 90, 300, 200, 100);   // meets c: b before c
  Region(u"c", 190, 500, 300, 300);  // higher than a and apart from it: c before a
  vlmx::SortRegions(pageRecord);
  EXPECT_EQ(Order(), "a b c");
}

TEST_F(RegionOrderTest, MoreThan300RegionsKeepTheirOrder) {
  // Region i spans 2i to 2i + 1, so tops rise along the list and a sort would move "first" to the
  // end. The one-point gaps keep neighbours from meeting, so overlap cannot explain the kept
  // order.
  for (int32_t i = 0; i < 301; ++i) Region(i == 0 ? u"first" : u"other", 0, i * 2 + 1, 10, i * 2);
  vlmx::SortRegions(pageRecord);
  EXPECT_EQ(pageRecord.m_regions.front()->name, u"first");
}

TEST(RotateBoxForLandscape, TurnsTheBoxOfALandscapeSection) {
  vlmx::PageTagRecord record;
  record.m_pageWidth = 612;
  int32_t l = Pt(100), t = Pt(500), r = Pt(300), b = Pt(400);
  vlmx::RotateBoxForLandscape(record, l, t, r, b);
  EXPECT_EQ((std::array<int32_t, 4>{l, t, r, b}),
            (std::array<int32_t, 4>{Pt(100), Pt(500), Pt(300), Pt(400)}));
  // With a page width of 612 the turned box takes left 400 from the old bottom, top 612 - 100 =
  // 512, right 500 from the old top and bottom 612 - 300 = 312. The width is in whole points while
  // the box is in fixed-point units.
  record.m_orientation = 1;
  vlmx::RotateBoxForLandscape(record, l, t, r, b);
  EXPECT_EQ((std::array<int32_t, 4>{l, t, r, b}),
            (std::array<int32_t, 4>{Pt(400), Pt(512), Pt(500), Pt(312)}));
}

}  // namespace
}  // namespace print_page_test
