// Runs of bordered paragraphs of a section become one framed "DIV" each, in the run's place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "module/detectors/bordered_para_manager.h"
#include "module/detectors/construct_manager.h"
#include "module/detectors/heading_detector.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_style.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/detectors/styled_elements.h"
#include "tests/module/rework/reworked_conversion.h"

namespace detectors_test {
namespace {

using standins::document::build::DocxBuilder;
using ::testing::HasSubstr;

constexpr const char* kRed = "rgb(255, 0, 0)";

// Drives the manager directly on a hand-built section of eight paragraphs, without a conversion,
// so that each test chooses which kid indexes are bordered.
class BorderedGroups : public ::testing::Test {
 protected:
  BorderedGroups() : bordered_(&manager_) {
    bordered_.pdfDocument = tree_.Document();
    bordered_.dynamicView = tree_.View();
    section_ = tree_.Add("Sect", {});
    for (int i = 0; i < 8; ++i) paragraphs_.push_back(tree_.AddKid(section_, "P"));
  }

  /// The paragraphs at these kid indexes are bordered, as the element styling reports them.
  void Border(const std::vector<int32_t>& indexes) {
    // Indexes must ascend, because each is compared with the last group only. For 4, 5, 6 the
    // first opens a group and the others extend it; for 4, 6 the second opens another, as the last
    // group ends at 4 and not at 5.
    for (const int32_t index : indexes) {
      // -1 means that there is no group yet. Without the first test, index 0 would match it, as 0
      // - 1 is -1, and extend a group that does not exist.
      if (bordered_.LastGroupEnd() != -1 && bordered_.LastGroupEnd() == index - 1) {
        bordered_.ExtendLastGroup(index, paragraphs_[static_cast<size_t>(index)]);
      } else {
        // Only a group begun at index 4 is red, so a test can tell that the frame's colour comes
        // from the group's first paragraph.
        bordered_.AddGroup(index == 4 ? kRed : "rgb(0, 0, 255)", "1.5pt", index,
                           paragraphs_[static_cast<size_t>(index)]);
      }
    }
    // Grouping leaves the tree as it is: the groups become candidates of manager_ here, and
    // processing those moves the paragraphs.
    bordered_.PushCandidates();
    vlmx::ProcessConstructCandidates(manager_);
  }

  StyledElements tree_;
  // Declared before bordered_, which is constructed with its address.
  vlmx::HandcraftedConstructManager manager_;
  vlmx::CBorderedParaManager bordered_;
  pdf::Element section_;
  std::vector<pdf::Element> paragraphs_;
};

TEST_F(BorderedGroups, ThreeConsecutiveParagraphsBecomeOneFramedDiv) {
  Border({4, 5, 6});
  // Four paragraphs stay in front, so the DIV takes kid index 4, and the eighth paragraph follows
  // it.
  EXPECT_EQ(tree_.Tree(section_), "Sect\n  P\n  P\n  P\n  P\n  DIV\n    P\n    P\n    P\n  P\n");
  const pdf::Element div = vlmx::ReadStructKid(section_, 4).element;
  EXPECT_EQ(tree_.TextProperty(div, "border-left-color"), kRed) << "the first paragraph's colour";
  EXPECT_EQ(tree_.TextProperty(div, "border-top-style"), "solid");
  EXPECT_EQ(tree_.TextProperty(div, "display"), "block");
}

TEST_F(BorderedGroups, AnUnborderedParagraphBetweenMakesTwoDivs) {
  Border({4, 6});
  // Paragraph 5 stays a direct kid of the section between the two frames, and paragraph 7 follows
  // the second.
  EXPECT_EQ(tree_.Tree(section_), "Sect\n  P\n  P\n  P\n  P\n  DIV\n    P\n  P\n  DIV\n    P\n  P\n");
}

TEST_F(BorderedGroups, NoBorderedParagraphProposesNothing) {
  bordered_.PushCandidates();
  EXPECT_TRUE(manager_.candidates.empty());
}

/// Paragraph properties of a box border in red.
std::string RedBox() {
  // Border widths count eighths of a point, so 12 is 1.5pt. The sides are listed in the order that
  // the WordprocessingML schema requires.
  std::string sides;
  for (const char* side : {"top", "left", "bottom", "right"})
    sides += std::string("<w:") + side + " w:val=\"single\" w:sz=\"12\" w:space=\"4\" w:color=\"FF0000\"/>";
  return "<w:pBdr>" + sides + "</w:pBdr>";
}

TEST(BorderedGroupsConverted, ThreeParagraphsInOneBorderBecomeOneDiv) {
  rework_test::ReworkedConversion conversion;
  DocxBuilder builder;
  builder.Paragraph("Before the box.");
  // Word draws one box around adjacent paragraphs with identical borders, so all three get the
  // same properties.
  for (const char* line : {"first boxed", "second boxed", "third boxed"})
    builder.StyledParagraph("", {line}, RedBox());
  builder.Paragraph("After the box.");
  ASSERT_TRUE(conversion.ConvertWithListenerContext(builder.Bytes()));
  const com::ErrorRecorder errors;
  ASSERT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  // Reported errors fail the test even though the call returned S_OK.
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  EXPECT_THAT(conversion.Tree(),
              HasSubstr("  DIV\n    P \"first boxed\"\n    P \"second boxed\"\n    P \"third boxed\"\n"))
      << conversion.Tree();
  vlmx::HostFrame frame;
  const pdf::Element div = conversion.Find("DIV");
  const pdf::ViewStyle style = vlmx::GetDynamicViewStyle(div, vlmx::CurrentDynamicView());
  const pdf::Object color =
      vlmx::CallHost(pdf::FTDocCreationPrivate::StyleProperty, style, vlmx::MakeAtom("border-left-color"));
  // Stops here when the property is missing, since the next line reads a name from it.
  ASSERT_FALSE(color.IsNone());
  EXPECT_STREQ(vlmx::AtomText(vlmx::CallHost(pdf::PdfObj::NameAtom, color)), "rgb(255, 0, 0)");
}

}  // namespace
}  // namespace detectors_test
