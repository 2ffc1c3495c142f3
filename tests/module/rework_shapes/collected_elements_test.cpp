// The steps over what the structure pass collected: captions go under their objects, text boxes
// that received shapes are wrapped, and figure-like kids are counted through nested figures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework_steps/grouped_figures.h"
#include "module/tagging/rework_steps/shape_fixups.h"
#include "module/tagging/rework_steps/structure_kid_operations.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_write.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/rework_shapes/scanned_conversion.h"

namespace {

using namespace standins::document::build;
using namespace shapes_test;

class CollectedElements : public ::testing::Test {
 protected:
  // Tests change the context only after this call, since the elements they look up come from the
  // structure pass.
  void Convert(const DocxBuilder& builder) {
    ASSERT_TRUE(conversion.Convert(builder.Bytes()));
    ASSERT_EQ(conversion.CreateStructure(), 0);
  }

  /// A new element of a type under a parent, attached last.
  pdf::Element Add(const char* type, pdf::Element parent) {
    vlmx::HostFrame frame;
    pdf::Element element;
    vlmx::CallHost(pdf::StructWrite::CreateElement, conversion.Pdf(), &element, vlmx::MakeAtom(type), 0);
    vlmx::CallHost(pdf::StructWrite::InsertKid, parent, element, 0x7FFFFFFE);
    return element;
  }

  ScannedConversion conversion;
};

// Paragraphs are found in document order and the two cells hold one each, so "below" is number 3,
// after "above" (0), "a" (1) and "b" (2). The map is keyed by element; the two captions of the
// same table need different keys, or the second would replace the first.
TEST_F(CollectedElements, ACaptionBeforeItsTableBecomesItsFirstKidAndOneAfterItItsLast) {
  Convert(DocxBuilder().Paragraph("above").Table({{"a", "b"}}).Paragraph("below"));
  vlmx::TaggingContext& context = conversion.Context();
  const pdf::Element table = conversion.Find("Table");
  const pdf::Element above = conversion.Find("P", 0);
  const pdf::Element below = conversion.Find("P", 3);
  // The record names the object first and the caption second. The key is the table in this entry
  // and the caption in the next, and both captions still end up in the table.
  context.m_captions[table] = {table, above, vlmx::CaptionPosition::BeforeObject};
  context.m_captions[below] = {table, below, vlmx::CaptionPosition::AfterObject};
  vlmx::ReparentCollectedElements(context);
  vlmx::HostFrame frame;
  EXPECT_EQ(conversion.KidKinds(table), "P TR P");
}

// The text box is entered by hand as one that received shapes. The step puts a new TextBox between
// the two paragraphs, where the old one stood, and moves the old one with its content inside.
TEST_F(CollectedElements, ATextBoxThatReceivedShapesIsWrappedInANewTextBoxAtItsPlace) {
  Convert(DocxBuilder().Paragraph("anchor", TextBox("inside")).Paragraph("after"));
  vlmx::TaggingContext& context = conversion.Context();
  context.m_collectedElements.push_back(conversion.Find("TextBox"));
  vlmx::GroupCollectedTextBoxElements(context);
  EXPECT_EQ(conversion.Tree(),
            "Sect\n"
            "  P \"anchor\"\n"
            "  TextBox\n"
            "    TextBox\n"
            "      P \"inside\"\n"
            "  P \"after\"\n");
  // The list is used up by the step, so a second call would have nothing left to wrap.
  EXPECT_TRUE(context.m_collectedElements.empty());
}

// Four elements lie below `figure`: the nested one, the two in it and the text box. The counter
// ends at 3, so a descendant does not simply add one each. The counter starts at 0 here and is
// written through the pointer.
TEST_F(CollectedElements, FigureLikeKidsAreCountedThroughTheFiguresThatHoldThem) {
  Convert(DocxBuilder().Paragraph("anchor"));
  const pdf::Element section = conversion.Find("Sect");
  const pdf::Element figure = Add("Figure", section);
  const pdf::Element nested = Add("Figure", figure);
  Add("Figure", nested);
  Add("Figure", nested);
  Add("TextBox", figure);
  int32_t counter = 0;
  EXPECT_TRUE(vlmx::CountFigureLikeKids(figure, vlmx::GetFigureAtom(), &counter, pdf::Object()));
  EXPECT_EQ(counter, 3);
  vlmx::HostFrame frame;
  // The parent is the first argument. A section is not a kid of its own paragraph, so the result
  // is -1. The figure is kid 1 of the section, after the anchor paragraph; the paragraph added on
  // the line before is attached last and does not shift it.
  EXPECT_EQ(vlmx::FindStructKidIndex(Add("P", section), section), -1);
  EXPECT_EQ(vlmx::FindStructKidIndex(section, figure), 1);
}

}  // namespace
