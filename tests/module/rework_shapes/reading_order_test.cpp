// The fix-up passes of the dynamic view over whole documents: paragraphs indented under a list
// join it, a floating-object page is read in visual order, and a text box alone on its band is
// laid out as a block.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework_steps/incorrect_tag_fixer.h"
#include "module/tagging/rework_steps/page_reading_order.h"
#include "module/tagging/rework_steps/section_lists.h"
#include "module/tagging/tagging_context.h"
#include "module/tagging/tagging_globals.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/rework_shapes/scanned_conversion.h"

namespace {

using namespace standins::document::build;
using namespace shapes_test;

/// A dynamic-view conversion after the structure pass.
class DynamicConversion {
 public:
  // A constructor cannot use the ASSERT macros, which return from the function. A failed
  // conversion therefore leaves converted false and skips the rest, and each test has to assert
  // converted before it goes on.
  explicit DynamicConversion(const DocxBuilder& builder) {
    converted = conversion.Convert(builder.Bytes(), {.dynamicView = true});
    EXPECT_TRUE(converted);
    if (!converted) return;
    EXPECT_TRUE(vlmx::IsDynamicPDFCreationActive(*vlmx::g_pConversionContext));
    EXPECT_EQ(conversion.CreateStructure(), 0);
    // Convert assigns no page count itself, so it is set here, ahead of ReorderPages.
    vlmx::g_pConversionContext->pageCount = 1;
  }

  /// Runs the two passes of the reading-order fix-up alone.
  void ReorderPages() {
    // Both passes work through the same fixer, the lists first and the text boxes second.
    vlmx::CIncorrectTagFixer fixer(1);
    vlmx::ProcessSectionLists(fixer);
    vlmx::ProcessTextBoxes(fixer);
  }

  /// Whether the element's dynamic-view style has the property set.
  bool HasStyle(pdf::Element element, const char* property) {
    // The pointer that Convert stored as engineOutput is turned back into the handle of the
    // dynamic view. An element without a style, a property that is absent and a property holding
    // the null object all count as not set.
    vlmx::HostFrame frame;
    const pdf::DynamicView view(reinterpret_cast<uint64_t>(vlmx::g_pConversionContext->engineOutput));
    const pdf::ViewStyle style = vlmx::CallHost(pdf::FTDocCreationPrivate::ElementStyle, view, element);
    if (style.IsNone()) return false;
    const pdf::Object value =
        vlmx::CallHost(pdf::FTDocCreationPrivate::StyleProperty, style, vlmx::MakeAtom(property));
    return !value.IsNone() && vlmx::CallHost(pdf::PdfObj::Type, value) != pdf::ObjectType::Null;
  }

  ScannedConversion conversion;
  bool converted = false;
};

TEST(SectionLists, AParagraphIndentedUnderAListJoinsItsLastItemAndOneThatIsNotStays) {
  DynamicConversion dynamic(
      DocxBuilder()
          .ListItem(1, 0, "item")
          .StyledParagraph("", {Fragment("more of the item")}, "<w:ind w:left=\"1440\"/>")
          .Paragraph("after"));
  ASSERT_TRUE(dynamic.converted);
  // The second paragraph has a left indent of 1440 twentieths of a point, one inch, and moves into
  // the LBody of the item before it. "after" has no indent and remains a child of the section.
  dynamic.ReorderPages();
  EXPECT_EQ(dynamic.conversion.Tree(),
            "Sect\n"
            "  L\n"
            "    LI\n"
            "      Lbl \"• \"\n"
            "      LBody \"item\"\n"
            "        P \"more of the item\"\n"
            "  P \"after\"\n");
  // The table is a global that outlives the conversion, so no entry may remain in it.
  EXPECT_EQ(vlmx::g_SectionTables.size(), 0u);
}

TEST(PageReadingOrder, ATextBoxOnTheLineOfAParagraphAndRightOfItFollowsThatParagraph) {
  DynamicConversion dynamic(
      DocxBuilder().Paragraph("first").Paragraph("second").Paragraph("third", TextBox("boxed")));
  ASSERT_TRUE(dynamic.converted);
  // The structure pass has to have noted page 1 as one with floating objects before the reordering
  // starts; the reordering empties the set again, as checked at the end.
  ASSERT_EQ(vlmx::g_FloatingObjectPages, (std::set<int32_t>{1}));
  dynamic.ReorderPages();
  // The box is anchored in "third" but ends up right behind "first": its position on the page
  // decides, not its anchor.
  EXPECT_EQ(dynamic.conversion.Tree(),
            "Sect\n"
            "  P \"first\"\n"
            "  TextBox\n"
            "    P \"boxed\"\n"
            "  P \"second\"\n"
            "  P \"third\"\n");
  EXPECT_TRUE(vlmx::g_FloatingObjectPages.empty());
  EXPECT_TRUE(vlmx::g_PageKidBoxes.empty());
}

TEST(StandaloneTextBoxes, ATextBoxAloneOnItsBandIsLaidOutAsABlock) {
  DynamicConversion dynamic(DocxBuilder().Paragraph("first").Paragraph("second", TextBox("boxed")));
  ASSERT_TRUE(dynamic.converted);
  dynamic.ReorderPages();
  const pdf::Element textBox = dynamic.conversion.Find("TextBox");
  // Only the presence of the four properties is checked, not their values.
  for (const char* property : {"display", "clear", "margin-left", "margin-bottom"})
    EXPECT_TRUE(dynamic.HasStyle(textBox, property)) << property;
  // The counter-check: an ordinary paragraph has no "clear", so HasStyle does not simply answer
  // true for whatever it is given.
  EXPECT_FALSE(dynamic.HasStyle(dynamic.conversion.Find("P"), "clear"));
}

}  // namespace
