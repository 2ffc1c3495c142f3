// Check boxes drawn as small rectangles inside a paragraph: the rectangle test, and the box cut
// out of the paragraph's marked content into a rasterised "Span" in its place.
#include "module/styling/checkbox_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/detectors/styled_elements.h"
#include "tests/module/rework/reworked_conversion.h"

namespace detectors_test {
namespace {

using standins::document::build::DocxBuilder;
using standins::document::build::TextBox;

/// The page-content client of these tests.
constexpr pdf::ContentClientId kTestClient = 0x54455354;

pdf::ContentObject NewPath(const std::string& construction) {
  return vlmx::CallHost(pdf::PageEditWrite::NewPath, construction.c_str(),
                        static_cast<int32_t>(construction.size()), pdf::PageEditRead::kPaintFill);
}

TEST(CheckboxPaths, OnlyNarrowRectanglesBegunWithAHorizontalSidePass) {
  const StyledElements tables;
  vlmx::HostFrame frame;
  struct Case {
    const char* path;
    int32_t limit;
    bool passes;
  };
  const Case cases[] = {
      {"0 0 m 10 0 l 10 20 l 0 20 l h", 4, true},   // 10 <= 12
      {"0 0 m 10 0 l 10 20 l 0 20 l h", 3, false},  // 10 > 9
      {"100 200 8 8 re", 3, true},
      {"0 0 m 0 20 l 10 20 l 10 0 l h", 4, false},  // begun with its vertical side
      {"0 0 m 5 5 10 5 10 0 c 10 20 l 0 20 l h", 4, false},
      {"0 0 m 10 0 l 10 20 l 0 20 m h", 4, false},
      {"0 0 m 10 0 l 10 20 l 0 20 l 0 0 l", 4, false},  // closed by a fifth point
  };
  for (const Case& c : cases) {
    vlmx::PathRecord record{NewPath(c.path), {}};
    EXPECT_EQ(vlmx::IsThinRectanglePath(record, c.limit), c.passes) << c.path << " limit " << c.limit;
  }
}

/// The kinds of an element's kids in order: "MC" for marked content, else the element's type.
std::string KidKinds(pdf::Element element) {
  std::string kinds;
  for (int32_t i = 0; i < vlmx::KidCountOf(element); ++i) {
    const vlmx::StructKid kid = vlmx::ReadStructKid(element, i);
    if (!kinds.empty()) kinds += ' ';
    kinds += kid.IsElement() ? vlmx::AtomText(vlmx::TypeOf(kid.element)) : "MC";
  }
  return kinds;
}

TEST(CheckboxPaths, ABoxFirstInItsContainerBecomesARasterisedSpanInThatPlace) {
  rework_test::ReworkedConversion conversion;
  ASSERT_TRUE(conversion.ConvertWithListenerContext(DocxBuilder().Paragraph("I agree to the terms").Bytes()));
  ASSERT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  vlmx::HostFrame frame;
  vlmx::CDynamicViewStyler& styler = *conversion.Context().m_styler;
  const pdf::Element paragraph = conversion.Find("P");
  ASSERT_EQ(KidKinds(paragraph), "MC");
  // A box before the text and a wide bar after it, drawn in the paragraph's marked content.
  const vlmx::StructKid kid = vlmx::ReadStructKid(paragraph, 0);
  const pdf::Content content = vlmx::CallHost(pdf::PageEditRead::ContainerContent, kid.content);
  vlmx::CallHost(pdf::PageEditWrite::InsertObject, content, -1, NewPath("60 700 9 9 re"));
  vlmx::CallHost(pdf::PageEditWrite::InsertObject, content, vlmx::kAppendKidIndex,
                 NewPath("72 690 200 2 re"));
  styler.currentPageNumber = 0;
  styler.currentPage = vlmx::FirstPageOf(paragraph);
  const com::ErrorRecorder errors;
  int32_t found = 0;
  styler.IsolateCheckboxPaths(paragraph, &found, 1);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  EXPECT_EQ(found, 1);
  EXPECT_EQ(KidKinds(paragraph), "Span MC") << conversion.Tree();
  const pdf::Element group = vlmx::ReadStructKid(paragraph, 0).element;
  EXPECT_EQ(KidKinds(group), "Span") << "the box's Span, wrapped for its picture";
  EXPECT_THAT(conversion.Tree(), ::testing::HasSubstr("P \"I agree to the terms\"\n    Span\n      Span\n"))
      << conversion.Tree();
  const pdf::Content tail =
      vlmx::CallHost(pdf::PageEditRead::ContainerContent, vlmx::ReadStructKid(paragraph, 1).content);
  EXPECT_GE(vlmx::CallHost(pdf::PageEditRead::ObjectCount, tail), 2)
      << "the text and the bar stay in the paragraph";
}

TEST(CheckboxPaths, TwoBoxesOfOneContainerEachTakeTheirPlaceBetweenTheRest) {
  rework_test::ReworkedConversion conversion;
  ASSERT_TRUE(conversion.ConvertWithListenerContext(DocxBuilder().Paragraph("Yes or no").Bytes()));
  ASSERT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  vlmx::HostFrame frame;
  vlmx::CDynamicViewStyler& styler = *conversion.Context().m_styler;
  const pdf::Element paragraph = conversion.Find("P");
  const pdf::Content content =
      vlmx::CallHost(pdf::PageEditRead::ContainerContent, vlmx::ReadStructKid(paragraph, 0).content);
  ASSERT_EQ(vlmx::CallHost(pdf::PageEditRead::ObjectCount, content), 1);
  // Objects 0 to 5: the text, a box, two bars, a box, a bar.
  for (const char* path :
       {"60 700 9 9 re", "72 690 200 2 re", "72 680 200 2 re", "300 700 9 9 re", "72 670 200 2 re"})
    vlmx::CallHost(pdf::PageEditWrite::InsertObject, content, vlmx::kAppendKidIndex, NewPath(path));
  styler.currentPageNumber = 0;
  styler.currentPage = vlmx::FirstPageOf(paragraph);
  const com::ErrorRecorder errors;
  int32_t found = 0;
  // The count is compared only after the container: both boxes are cut although one was wanted.
  styler.IsolateCheckboxPaths(paragraph, &found, 1);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  EXPECT_EQ(found, 2);
  EXPECT_EQ(KidKinds(paragraph), "MC Span MC Span MC") << conversion.Tree();
  for (const int32_t group : {1, 3})
    EXPECT_EQ(KidKinds(vlmx::ReadStructKid(paragraph, group).element), "Span");
  const auto objectsOfKid = [&](int32_t kid) {
    return vlmx::CallHost(
        pdf::PageEditRead::ObjectCount,
        vlmx::CallHost(pdf::PageEditRead::ContainerContent, vlmx::ReadStructKid(paragraph, kid).content));
  };
  EXPECT_EQ(objectsOfKid(0), 1) << "the text";
  EXPECT_EQ(objectsOfKid(2), 2) << "the two bars between the boxes";
  EXPECT_EQ(objectsOfKid(4), 1) << "the last bar";
}

/// Draws a box into a container of its own after the paragraph's text, as a form's check box
/// is drawn, and counts it among the paragraph's drawn decorations, which its formatting does
/// not explain.
void DrawBoxInItsOwnContainer(rework_test::ReworkedConversion& conversion, pdf::Element paragraph) {
  vlmx::HostFrame frame;
  const pdf::Page page = vlmx::CallHost(pdf::DocModel::AcquirePage, conversion.Pdf(), 0);
  const pdf::Content pageContent = vlmx::CallHost(pdf::PageEditContent::Acquire, page, kTestClient, 0);
  const pdf::ContentObject box =
      vlmx::CallHost(pdf::PageEditWrite::NewContainer, vlmx::TypeOf(paragraph), pdf::Object(), true);
  const pdf::Content content = vlmx::CallHost(pdf::PageEditWrite::NewContent);
  vlmx::CallHost(pdf::PageEditWrite::InsertObject, content, vlmx::kAppendKidIndex, NewPath("80 650 9 9 re"));
  vlmx::CallHost(pdf::PageEditWrite::SetContainerContent, box, content);
  vlmx::CallHost(pdf::PageEditWrite::InsertObject, pageContent, vlmx::kAppendKidIndex, box);
  vlmx::CallHost(pdf::PageEditContent::WriteBack, page, kTestClient, 0);
  vlmx::CallHost(pdf::PageEditContent::Release, page, kTestClient, 0);
  vlmx::CallHost(pdf::StructWrite::InsertMarkedContentKid, paragraph, vlmx::FirstPageOf(paragraph), box,
                 vlmx::kAppendKidIndex);
  vlmx::CallHost(pdf::DocModel::ReleasePage, page);
  conversion.Context().m_listenerKeyedValues[vlmx::EngineKeyOf(paragraph)].value += 1;
}

// The split of text and paths runs on each section before its rework, and leaves a container
// that holds paths alone as it is: such a box is still the paragraph's when its styling looks
// for check boxes.
TEST(CheckboxPaths, TheStructurePassCutsABoxInAContainerOfItsOwnOutOfATextBoxParagraph) {
  rework_test::ReworkedConversion conversion;
  ASSERT_TRUE(conversion.ConvertWithListenerContext(
      DocxBuilder().Header("Form").Paragraph("Before", TextBox("Tick here")).Paragraph("After").Bytes()));
  const pdf::Element box = conversion.Find("TextBox");
  ASSERT_FALSE(box.IsNone()) << conversion.Tree();
  pdf::Element paragraph;
  {
    vlmx::HostFrame frame;
    for (int32_t i = 0; i < vlmx::KidCountOf(box) && paragraph.IsNone(); ++i) {
      const vlmx::StructKid kid = vlmx::ReadStructKid(box, i);
      if (kid.IsElement() && vlmx::TypeOf(kid.element) == vlmx::GetPAtom()) paragraph = kid.element;
    }
  }
  ASSERT_FALSE(paragraph.IsNone()) << conversion.Tree();
  DrawBoxInItsOwnContainer(conversion, paragraph);
  const com::ErrorRecorder errors;
  ASSERT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  EXPECT_THAT(conversion.Tree(), ::testing::HasSubstr("P \"Tick here\"\n      Span\n        Span\n"))
      << conversion.Tree();
  vlmx::HostFrame frame;
  EXPECT_EQ(KidKinds(paragraph), "MC Span") << "the text stays, the box becomes a picture after it";
}

}  // namespace
}  // namespace detectors_test
