// A check-box form field as the page shows it, a small square in the room its line keeps, is cut
// out of its paragraph into a rasterised Span by the dynamic view's styling.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/last_error.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/tagged_route/tagged_route.h"

namespace tagged_route {
namespace {

namespace build = standins::document::build;

/// The text of a text box that the check box and its text replace.
constexpr char kTextBoxSlot[] = "TEXTBOXSLOT";

std::string CheckBoxXml(const std::string& name) {
  return "<w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"" + name +
         "\"/><w:enabled/><w:checkBox><w:sizeAuto/><w:default w:val=\"1\"/></w:checkBox></w:ffData>"
         "</w:fldChar></w:r><w:r><w:instrText xml:space=\"preserve\"> FORMCHECKBOX </w:instrText></w:r>"
         "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
}

/// A main-text check box, and a text box whose paragraph holds a check box and text.
std::string FormDocument() {
  const std::string docx = build::DocxBuilder()
                               .Header("Form")
                               .Paragraph(build::RawInline(CheckBoxXml("Agree")), " I agree")
                               .Paragraph("Before ", build::TextBox(kTextBoxSlot))
                               .Paragraph("After")
                               .Bytes();
  const std::string slot = std::string("<w:r><w:t xml:space=\"preserve\">") + kTextBoxSlot + "</w:t></w:r>";
  return PatchPart(docx, "word/document.xml", slot,
                   CheckBoxXml("Tick") + "<w:r><w:t xml:space=\"preserve\"> Tick here</w:t></w:r>");
}

TEST(CheckBox, TheStylingCutsTheDrawnBoxOutOfItsParagraphIntoASpanOfItsOwn) {
  TaggedRoute route;
  ASSERT_EQ(route.Convert(FormDocument()), vlmx::last_error::Success);
  const std::string tree = ElementsAndTexts(route.Pdf());
  // Each box is first in a container of its own, so it becomes a Span in its place, wrapped for
  // its picture, before the text that stays in the paragraph.
  EXPECT_THAT(tree, ::testing::HasSubstr("    P (block)\n"
                                         "      Span (inline)\n"
                                         "        Span (inline)\n"
                                         "          \"\"\n"
                                         "      \" I agree\"\n"))
      << tree;
  // The text box, a block of its own after its anchor's paragraph.
  EXPECT_THAT(tree, ::testing::HasSubstr("    P (block)\n"
                                         "      \"Before \"\n"
                                         "    Div\n"
                                         "      P (block)\n"
                                         "        Span (inline)\n"
                                         "          Span (inline)\n"
                                         "            \"\"\n"
                                         "        \" Tick here\"\n"))
      << tree;
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // Each box's group carries the picture of what it shows, for the dynamic view.
  EXPECT_EQ(Python(route.Pdf(),
                   "def walk(node):\n"
                   "  found = 1 if node.get('/S') == '/Span' and '/AF' in node else 0\n"
                   "  kids = node.get('/K')\n"
                   "  if isinstance(kids, pikepdf.Dictionary): kids = [kids]\n"
                   "  if isinstance(kids, pikepdf.Array):\n"
                   "    found += sum(walk(kid) for kid in kids if isinstance(kid, pikepdf.Dictionary))\n"
                   "  return found\n"
                   "print(walk(pdf.Root.StructTreeRoot))\n")
                .output,
            "2\n");
}

}  // namespace
}  // namespace tagged_route
