// The regions of a printed page: their boxes, reading order, merging and bottom artifacts.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/box_rotation.h"
#include "module/tagging/print/page_region.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"
#include "tests/module/print_tree/print_tree_fixture.h"

namespace print_tree_test {
namespace {

using vlmx::PageRegion;

// Checks the geometry of page regions and how a region takes in page objects. The geometry tests
// build regions from plain boxes without element or objects, while the PrintTreeTest cases draw
// page content and work on the object that TagPageWithText returns. Boxes are bottom-up and in
// fixed-point units, so top is greater than bottom.
constexpr pdf::Fixed Pt(int32_t points) { return points * pdf::kFixedOne; }

PageRegion Box(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  PageRegion region(pdf::Element(), u"Shape");
  region.box = {Pt(left), Pt(top), Pt(right), Pt(bottom)};
  return region;
}

TEST(PageRegions, OverlapIncludesTouchingAndContainedBoxes) {
  EXPECT_TRUE(vlmx::RegionsOverlap(Box(0, 100, 50, 0), Box(50, 100, 90, 0)));   // a shared edge
  EXPECT_TRUE(vlmx::RegionsOverlap(Box(0, 100, 100, 0), Box(10, 90, 20, 80)));  // one inside
  EXPECT_TRUE(vlmx::RegionsOverlap(Box(10, 90, 20, 80), Box(0, 100, 100, 0)));
  // The first box ends at 60 and the second starts at 59, so a gap of one point is enough to keep
  // them apart.
  EXPECT_FALSE(vlmx::RegionsOverlap(Box(0, 100, 50, 60), Box(0, 59, 50, 0)));
}

TEST(PageRegions, ReadingOrderIsTopThenRightEdge) {
  EXPECT_TRUE(vlmx::RegionPrecedes(Box(0, 200, 50, 0), Box(0, 100, 10, 0)));
  EXPECT_TRUE(vlmx::RegionPrecedes(Box(0, 100, 40, 0), Box(0, 100, 50, 0)));
  EXPECT_FALSE(vlmx::RegionPrecedes(Box(0, 100, 50, 0), Box(0, 100, 40, 0)));
  // Left edges are not compared: with equal top and right edge each box precedes the other. The
  // relation is therefore not a strict ordering of the kind std::sort requires.
  EXPECT_TRUE(vlmx::RegionPrecedes(Box(0, 100, 50, 0), Box(5, 100, 50, 0)));
  EXPECT_TRUE(vlmx::RegionPrecedes(Box(5, 100, 50, 0), Box(0, 100, 50, 0)));
}

TEST(PageRegions, MergeTakesObjectsAndTheUnionBox) {
  PageRegion a = Box(10, 100, 50, 60);
  const PageRegion b = Box(0, 80, 70, 20);
  a.Merge(b);
  // The union takes the outermost side of either box: left 0, right 70 and bottom 20 from b, top
  // 100 from a.
  EXPECT_EQ(a.box, (pdf::FixedRect{Pt(0), Pt(100), Pt(70), Pt(20)}));
}

TEST(PageRegions, QuarterTurnedPagesTurnTheBox) {
  vlmx::PageTagRecord page;
  page.m_pageWidth = 600;
  pdf::FixedRect box{Pt(100), Pt(300), Pt(150), Pt(280)};
  // At the record's default rotation the box must come back unchanged.
  vlmx::TransformBoxForRotation(page, box);
  EXPECT_EQ(box, (pdf::FixedRect{Pt(100), Pt(300), Pt(150), Pt(280)}));
  page.m_rotation = vlmx::kQuarterTurnRotation;
  vlmx::TransformBoxForRotation(page, box);
  // With a page width of 600 the new left is the old bottom, 280, and the new right is the old
  // top, 300. The top becomes 600 - 100 = 500 and the bottom 600 - 150 = 450.
  EXPECT_EQ(box, (pdf::FixedRect{Pt(280), Pt(500), Pt(300), Pt(450)}));
}

TEST_F(PrintTreeTest, ShapeRegionsAreTakenInAtTopAndBottom) {
  const pdf::ContentObject path = TagPageWithText("0 0 1 rg 72 50 100 50 re f\n");
  PageRegion shape(vlmx::NewStructElement(vlmx::CurrentElementCreation(), vlmx::MakeAtom("Shape")), u"Shape");
  shape.AddObject(path, pdf::Object());
  shape.ExtendBox(path, pageRecord);
  // The rectangle reaches from y 50 to y 100. A shape region is drawn in by two points at each
  // end, to 98 and 52, whereas the table region below keeps the full height of the same path.
  EXPECT_EQ(shape.box.top, Pt(98));
  EXPECT_EQ(shape.box.bottom, Pt(52));
  PageRegion plain(pdf::Element(), u"Table");
  plain.AddObject(path, pdf::Object());
  plain.ExtendBox(path, pageRecord);
  EXPECT_EQ(plain.box, (pdf::FixedRect{Pt(72), Pt(100), Pt(172), Pt(50)}));
}

TEST_F(PrintTreeTest, OnlyBottomAttachedArtifactsAreFound) {
  const struct {
    const char* content;
    const char16_t* name;
    bool bottom;
  } cases[] = {
      {"/Artifact <</Attached [/Bottom]>> BDC 0 0 m 1 1 l S EMC\n", u"Artifact", true},
      {"/Artifact <</Attached [/Top]>> BDC 0 0 m 1 1 l S EMC\n", u"Artifact", false},
      {"/Artifact <</Attached [/Bottom]>> BDC 0 0 m 1 1 l S EMC\n", u"Shape", false},
      {"/Artifact <</Type /Pagination>> BDC 0 0 m 1 1 l S EMC\n", u"Artifact", false},
  };
  // A region counts only if it is named Artifact and its content's Attached list holds /Bottom;
  // each case that fails lacks one of the two.
  for (const auto& c : cases) {
    PageRegion region(pdf::Element(), c.name);
    region.objects.push_back(TagPageWithText(c.content));
    EXPECT_EQ(vlmx::IsBottomAttachedArtifact(region), c.bottom) << c.content;
    // Each case opens a page of its own in pageRecord. It is released here and the handle cleared,
    // so the record does not keep a page that is gone.
    vlmx::CallHost(pdf::DocModel::ReleasePage, pageRecord.m_page);
    pageRecord.m_page = {};
  }
  // A region without objects has no property list to look at, and the answer is false.
  EXPECT_FALSE(vlmx::IsBottomAttachedArtifact(PageRegion(pdf::Element(), u"Artifact")));
}

}  // namespace
}  // namespace print_tree_test
