// Grouping sibling elements into one figure in their place, its alternates, and which elements
// the rasterizer proposes.
#include "module/detectors/figure_grouping.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/detectors/construct_manager.h"
#include "module/detectors/element_rasterizer.h"
#include "module/detectors/heading_detector.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/detectors/associated_files.h"
#include "tests/module/detectors/styled_elements.h"
#include "tests/module/rework/reworked_conversion.h"

namespace detectors_test {
namespace {

using standins::document::build::DocxBuilder;
using standins::document::build::Picture;

// A section with eight "P" kids, built directly without a conversion. kids_[i] stands at index i
// until a test groups some of them, so the same number serves as list index and as position in the
// section.
class FigureGrouping : public ::testing::Test {
 protected:
  FigureGrouping() {
    section_ = tree_.Add("Sect", {});
    for (int i = 0; i < 8; ++i) kids_.push_back(tree_.AddKid(section_, "P"));
  }

  StyledElements tree_;
  pdf::Element section_;
  std::vector<pdf::Element> kids_;
};

TEST_F(FigureGrouping, KidsBecomeOneFigureInTheirPlace) {
  pdf::Element group;
  // The first argument is the position the group takes, here that of its first member, kids_[4].
  vlmx::GroupElementsIntoFigure(4, 0, {kids_[4], kids_[5], kids_[6]}, tree_.Document(), tree_.View(),
                                section_, &group, vlmx::GetFigureAtom(), nullptr, vlmx::kNoAlignment);
  // Four kids stay in front, three move into the figure, and the old kid 7 follows it at index 5.
  EXPECT_EQ(tree_.Tree(section_), "Sect\n  P\n  P\n  P\n  P\n  Figure\n    P\n    P\n    P\n  P\n");
  EXPECT_EQ(vlmx::ReadStructKid(section_, 4).element, group);
}

TEST_F(FigureGrouping, AnEmptyListMakesNoGroup) {
  // The group starts out as a real element, so the None below proves that the call resets its
  // output and does not merely leave it untouched. An empty list still counts as success.
  pdf::Element group = kids_[0];
  EXPECT_TRUE(vlmx::GroupElementsIntoFigure(0, 0, {}, tree_.Document(), tree_.View(), section_, &group,
                                            vlmx::GetFigureAtom(), nullptr, vlmx::kNoAlignment));
  EXPECT_TRUE(group.IsNone());
  EXPECT_EQ(vlmx::KidCountOf(section_), 8);
}

TEST_F(FigureGrouping, ASingleElementHandsTheGroupItsListEntryAndAlternateText) {
  // The 7 is the length of "A chart" in bytes.
  vlmx::CallHost(pdf::StructWrite::SetAltText, kids_[2], "A chart", 7);
  vlmx::ElementListMap lists{{u"shape", {kids_[1], kids_[2]}}};
  pdf::Element group;
  vlmx::GroupElementsIntoFigure(2, 0, {kids_[2]}, tree_.Document(), tree_.View(), section_, &group,
                                vlmx::GetFigureAtom(), &lists, vlmx::kNoAlignment);
  // The group replaces kids_[2] at the same place in the list, and its neighbour kids_[1] is
  // unchanged. Code that goes through the list later therefore reaches the figure and not the
  // element now inside it.
  EXPECT_EQ(lists[u"shape"], (std::vector<pdf::Element>{kids_[1], group}));
  // The zeroed buffer is larger than the 7 bytes of text, so the string stays terminated.
  char text[16] = {};
  vlmx::CallHost(pdf::StructRead::AltTextBytes, group, text, sizeof(text));
  EXPECT_STREQ(text, "A chart");
  // With no buffer the call only tells the length; 0 means the text was moved to the group, not
  // copied.
  EXPECT_EQ(vlmx::CallHost(pdf::StructRead::AltTextBytes, kids_[2], nullptr, 0), 0)
      << "the element's own is emptied";
}

TEST_F(FigureGrouping, TheRasterizerProposesDiagramsAndUnexcludedTextBoxesOnly) {
  vlmx::HandcraftedConstructManager manager;
  vlmx::CPDSElementRasterizer rasterizer(&manager);
  const pdf::Element diagram = tree_.AddKid(section_, "Diagram");
  const pdf::Element plainFigure = tree_.AddKid(section_, "Figure");
  const pdf::Element box = tree_.AddKid(section_, "TextBox");
  const pdf::Element excluded = tree_.AddKid(section_, "TextBox");
  // The section already has kids 0 to 7, so the four added elements are numbered 8 to 11.
  std::vector<vlmx::ElementRecord> records(4);
  const pdf::Element elements[] = {diagram, plainFigure, box, excluded};
  for (int32_t i = 0; i < 4; ++i) {
    records[static_cast<size_t>(i)].elementNumber = 8 + i;
    records[static_cast<size_t>(i)].element = elements[i];
  }
  // Of the four, 8 (diagram) and 10 (text box) are proposed. The existing figure, 9, is passed
  // over, and so is 11, because it is in the exclusion list.
  vlmx::CollectRasterizeCandidates(records, 0, section_, rasterizer, {excluded});
  ASSERT_EQ(manager.candidates.size(), 2u);
  EXPECT_EQ(manager.candidates[0].start, 8);
  // The records are keyed by element number, not by the position of the candidate.
  EXPECT_EQ(rasterizer.records[8].groupType, vlmx::GetFigureAtom()) << "a diagram becomes a figure";
  EXPECT_EQ(manager.candidates[1].start, 10);
  EXPECT_EQ(rasterizer.records[10].groupType, vlmx::GetTextBoxAtom());
}

TEST(FigureAlternates, AGroupedPictureGetsAnSvgOfWhatItShowsNamedInTurn) {
  rework_test::ReworkedConversion conversion;
  ASSERT_TRUE(conversion.Convert(
      DocxBuilder().Paragraph("One: ", Picture("logo")).Paragraph("Two: ", Picture("mark")).Bytes(), true));
  // The counter outlives a single conversion, so without the reset the expected names rc1 and rc2
  // would depend on which tests ran before.
  vlmx::ResetAlternateNameCounter();
  vlmx::HostFrame frame;
  std::vector<std::string> names;
  for (int round = 0; round < 2; ++round) {
    // Grouping puts the first picture inside a figure but leaves it an "InlineShape" in the tree,
    // so index 1 finds the second picture in the second round.
    const pdf::Element figure = conversion.Find("InlineShape", round);
    ASSERT_FALSE(figure.IsNone()) << conversion.Tree();
    pdf::Element parent;
    int32_t index = -1;
    // The picture's own parent and index are needed so that the group can take its place.
    vlmx::CallHost(pdf::StructRead::Parent, figure, &parent, &index);
    pdf::Element group;
    ASSERT_TRUE(vlmx::GroupElementsIntoFigure(index, 0, {figure}, conversion.Pdf(),
                                              vlmx::CurrentDynamicView(), parent, &group,
                                              vlmx::GetFigureAtom(), nullptr, vlmx::kNoAlignment));
    const AssociatedFile file = FirstAssociatedFile(group);
    EXPECT_EQ(file.subtype, "image/svg+xml");
    EXPECT_EQ(file.start, "<svg");
    EXPECT_GT(file.length, 100) << "the picture is embedded";
    names.push_back(file.name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"rc1.svg", "rc2.svg"}));
}

TEST(FigureAlternates, ATextBoxThatTheTextBoxStylingKeepsAsTextIsNotRasterized) {
  rework_test::ReworkedConversion conversion;
  ASSERT_TRUE(conversion.ConvertWithListenerContext(
      DocxBuilder()
          .Paragraph("Before", standins::document::build::TextBox("Boxed words"))
          .Paragraph("after")
          .Bytes()));
  // Errors are recorded from here, after the conversion, so the loop below reports those of the
  // structure pass.
  const com::ErrorRecorder errors;
  ASSERT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  // The box has neither line nor fill, so the scan drew it a transparent border: that frame is
  // no content and leaves the tree.
  EXPECT_EQ(conversion.Tree(), "Sect\n  P \"Before\"\n  TextBox\n    P \"Boxed words\"\n  P \"after\"\n");
  const pdf::Element box = conversion.Find("TextBox", 0);
  // The list must hold the very element that stands in the tree, since exclusion goes by element.
  EXPECT_THAT(conversion.Context().m_textBoxExclusions, ::testing::ElementsAre(box))
      << "the text-box styling keeps it as text";
  vlmx::HostFrame frame;
  // An empty subtype stands for an element without an associated file.
  EXPECT_EQ(FirstAssociatedFile(box).subtype, "") << "no picture stands for its text";
}

}  // namespace
}  // namespace detectors_test
