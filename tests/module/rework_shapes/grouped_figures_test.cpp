// Word group shapes: a described group whose members have no descriptions of their own is one
// figure; members with descriptions stay figures of their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework_steps/grouped_figures.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/rework_shapes/scanned_conversion.h"

namespace {

using ::testing::HasSubstr;
using namespace standins::document::build;
using namespace shapes_test;

/// A member shape of a group, with a description when one is given.
std::string GroupMember(int id, const std::string& description, int x) {
  // Without a description the attribute is left out altogether instead of being written empty.
  const std::string descr = description.empty() ? "" : " descr=\"" + description + "\"";
  // Offsets and sizes are in the group's own child units. The group spans 2000 by 1000 of them and
  // each member is 1000 wide, so x of 0 and 1000 puts the two side by side and fills the group.
  return "<wps:wsp><wps:cNvPr id=\"" + std::to_string(id) + "\" name=\"Shape " + std::to_string(id) + "\"" +
         descr + "/><wps:cNvSpPr/><wps:spPr><a:xfrm><a:off x=\"" + std::to_string(x) +
         "\" y=\"0\"/><a:ext cx=\"1000\" cy=\"1000\"/></a:xfrm></wps:spPr><wps:bodyPr/></wps:wsp>";
}

/// A floating group of two boxes described as a whole.
Fragment Group(const std::string& left, const std::string& right) {
  // The group always has a description; only those of its members vary. It measures 2540000 by
  // 1270000 EMU, which is 200 by 100 points at 12700 EMU to the point.
  return RawInline(
      "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\" layoutInCell=\"1\">"
      "<wp:simplePos x=\"0\" y=\"0\"/><wp:positionH relativeFrom=\"column\"><wp:posOffset>0</wp:posOffset>"
      "</wp:positionH><wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV>"
      "<wp:extent cx=\"2540000\" cy=\"1270000\"/><wp:wrapTopAndBottom/><wp:docPr id=\"40\" name=\"Group 40\" "
      "descr=\"Zwei Kästen\"/><a:graphic><a:graphicData "
      "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\"><wpg:wgp><wpg:cNvGrpSpPr/>"
      "<wpg:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"2540000\" cy=\"1270000\"/>"
      "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"2000\" cy=\"1000\"/></a:xfrm></wpg:grpSpPr>" +
      GroupMember(41, left, 0) + GroupMember(42, right, 1000) +
      "</wpg:wgp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>");
}

/// The tree after the structure pass and the group correction, and the kids of the group.
struct Straightened {
  std::string tree;
  // The tree text does not show marked content, so the kids of the group are recorded separately
  // to prove that the members' content was kept.
  std::string groupKids;
};

// The structure pass must come first, because it files the groups that the correction then works
// through; the check on the map makes sure there is something to correct. When the conversion
// fails, both strings stay empty and the callers' comparisons fail.
Straightened Straighten(const std::string& left, const std::string& right) {
  ScannedConversion conversion;
  if (!conversion.Convert(DocxBuilder().Paragraph("anchor", Group(left, right)).Bytes())) return {};
  EXPECT_EQ(conversion.CreateStructure(), 0);
  EXPECT_FALSE(conversion.Context().m_mapGroupShapes.empty());
  vlmx::AttachNamedShapeElements(conversion.Context());
  vlmx::HostFrame frame;
  // The group precedes its members in the tree, so the first Figure found is the group itself.
  return {conversion.Tree(), conversion.KidKinds(conversion.Find("Figure"))};
}

// The members' figures are gone, yet each one's marked content has moved up into the group, which
// gives the two MC kids.
TEST(GroupedFigures, ADescribedGroupOfUndescribedMembersIsOneFigureHoldingTheirContent) {
  const Straightened group = Straighten("", "");
  EXPECT_EQ(group.tree,
            "Sect\n"
            "  P \"anchor\"\n"
            "  Figure [alt: Zwei Kästen]\n");
  EXPECT_EQ(group.groupKids, "MC MC");
}

// Here the description on each member keeps its figure, nested in the group's figure and in the
// order of the members.
TEST(GroupedFigures, MembersWithDescriptionsOfTheirOwnStayFigures) {
  EXPECT_EQ(Straighten("Links", "Rechts").tree,
            "Sect\n"
            "  P \"anchor\"\n"
            "  Figure [alt: Zwei Kästen]\n"
            "    Figure [alt: Links]\n"
            "    Figure [alt: Rechts]\n");
}

// To give the group content of its own, the test moves the first member's marked content up before
// running the correction. Afterwards the group holds that piece followed by the second member's,
// and no other figure is left, not even the first member's, which had become empty.
TEST(GroupedFigures, MarkedContentOfTheGroupItselfKeepsItsPlaceBeforeTheMembersContent) {
  ScannedConversion conversion;
  ASSERT_TRUE(conversion.Convert(DocxBuilder().Paragraph("anchor", Group("", "")).Bytes()));
  ASSERT_EQ(conversion.CreateStructure(), 0);
  {
    vlmx::HostFrame frame;
    const pdf::Element group = conversion.Find("Figure");
    const pdf::Element first = conversion.Find("Figure", 1);
    pdf::Element none;
    pdf::ContentObject content;
    pdf::Object page;
    // Fetches the content object and the page that the next two calls need to name the kid. It is
    // removed from the member before it is inserted into the group, so it never has two parents.
    vlmx::CallHost(pdf::StructRead::KidAtOnPage, first, 0, &none, &content, &page);
    vlmx::CallHost(pdf::StructWrite::RemoveMarkedContentKid, first, page, content);
    // The position -1 puts the kid in front of the member figures; the check that follows confirms
    // this starting order.
    vlmx::CallHost(pdf::StructWrite::InsertMarkedContentKid, group, page, content, -1);
    ASSERT_EQ(conversion.KidKinds(group), "MC Figure Figure");
  }
  vlmx::AttachNamedShapeElements(conversion.Context());
  vlmx::HostFrame frame;
  EXPECT_EQ(conversion.KidKinds(conversion.Find("Figure")), "MC MC");
  EXPECT_EQ(conversion.Find("Figure", 1), pdf::Element());
}

}  // namespace
