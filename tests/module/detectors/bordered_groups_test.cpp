// Runs of bordered paragraphs of a section become one framed "DIV" each, in the run's place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/detectors/bordered_para_manager.h"
#include "module/detectors/construct_manager.h"
#include "module/structmodel/struct_kid.h"
#include "tests/module/detectors/styled_elements.h"

namespace detectors_test {
namespace {

constexpr const char* kRed = "rgb(255, 0, 0)";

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
    for (const int32_t index : indexes) {
      if (bordered_.LastGroupEnd() != -1 && bordered_.LastGroupEnd() == index - 1) {
        bordered_.ExtendLastGroup(index, paragraphs_[static_cast<size_t>(index)]);
      } else {
        bordered_.AddGroup(index == 4 ? kRed : "rgb(0, 0, 255)", "1.5pt", index,
                           paragraphs_[static_cast<size_t>(index)]);
      }
    }
    bordered_.PushCandidates();
    vlmx::ProcessConstructCandidates(manager_);
  }

  StyledElements tree_;
  vlmx::HandcraftedConstructManager manager_;
  vlmx::CBorderedParaManager bordered_;
  pdf::Element section_;
  std::vector<pdf::Element> paragraphs_;
};

TEST_F(BorderedGroups, ThreeConsecutiveParagraphsBecomeOneFramedDiv) {
  Border({4, 5, 6});
  EXPECT_EQ(tree_.Tree(section_), "Sect\n  P\n  P\n  P\n  P\n  DIV\n    P\n    P\n    P\n  P\n");
  const pdf::Element div = vlmx::ReadStructKid(section_, 4).element;
  EXPECT_EQ(tree_.TextProperty(div, "border-left-color"), kRed) << "the first paragraph's colour";
  EXPECT_EQ(tree_.TextProperty(div, "border-top-style"), "solid");
  EXPECT_EQ(tree_.TextProperty(div, "display"), "block");
}

TEST_F(BorderedGroups, AnUnborderedParagraphBetweenMakesTwoDivs) {
  Border({4, 6});
  EXPECT_EQ(tree_.Tree(section_), "Sect\n  P\n  P\n  P\n  P\n  DIV\n    P\n  P\n  DIV\n    P\n  P\n");
}

TEST_F(BorderedGroups, NoBorderedParagraphProposesNothing) {
  bordered_.PushCandidates();
  EXPECT_TRUE(manager_.candidates.empty());
}

}  // namespace
}  // namespace detectors_test
