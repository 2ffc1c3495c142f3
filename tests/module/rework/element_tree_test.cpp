// The structure pass over whole documents: what the walk itself changes in the engine's tree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/struct_write.h"
#include "standins/addin/session_hooks.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/rework/reworked_conversion.h"

namespace {

using standins::document::build::DocxBuilder;
using ::testing::HasSubstr;
using namespace rework_test;

// Four items on two levels, so the tree needs two lists: the outer one with "parent" and "next",
// and the inner one with the two children. The expected text fixes the nesting by its indentation:
// the inner L must stand below the LBody of "parent", not beside it.
TEST(ElementTree, PutsASubListIntoItsParentItemsBody) {
  ReworkedConversion conversion;
  ASSERT_TRUE(conversion.Convert(DocxBuilder()
                                     .ListItem(1, 0, "parent")
                                     .ListItem(1, 1, "child one")
                                     .ListItem(1, 1, "child two")
                                     .ListItem(1, 0, "next")
                                     .Bytes()));
  const std::string before = conversion.Tree();
  // The recorder must exist before the pass runs, because its reports are read afterwards and each
  // one fails the test.
  const com::ErrorRecorder errors;
  EXPECT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  const std::string tree = conversion.Tree();
  EXPECT_THAT(tree, HasSubstr("      LBody \"parent\"\n        L\n          LI")) << before << "\n" << tree;
  // The counts show that the sub-list was moved and not copied or dropped: two L and four LI
  // remain.
  EXPECT_EQ(conversion.Count("L"), 2);
  EXPECT_EQ(conversion.Count("LI"), 4);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
}

TEST(ElementTree, ACancelEndsThePassWithAbort) {
  ReworkedConversion conversion;
  ASSERT_TRUE(conversion.Convert(DocxBuilder().Paragraph("one").Paragraph("two").Bytes()));
  // The cancel is requested after the conversion, so it is the structure pass that meets it. The
  // constructor of the fixture clears a cancel too, so a request made before it would be lost.
  standins::addin::RequestCancel();
  EXPECT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::E_ABORT);
  standins::addin::ClearCancel();
}

TEST(ElementTree, RemovesAnElementThatTheWalkLeftEmpty) {
  ReworkedConversion conversion;
  ASSERT_TRUE(conversion.Convert(DocxBuilder().Paragraph("kept").Bytes()));
  {
    // The frame lives only in this block, so it has ended before the structure pass starts.
    vlmx::HostFrame frame;
    pdf::Element empty;
    vlmx::CallHost(pdf::StructWrite::CreateElement, conversion.Pdf(), &empty, vlmx::GetDIVAtom(), 0);
    vlmx::CallHost(pdf::StructWrite::InsertKid, conversion.Find("P"), empty, 0x7FFFFFFE);
  }
  // This count proves that the empty DIV really got into the tree; without it the zero after the
  // pass would prove nothing.
  EXPECT_EQ(conversion.Count("DIV"), 1);
  EXPECT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  EXPECT_EQ(conversion.Count("DIV"), 0);
  EXPECT_EQ(conversion.Count("P"), 1);
}

/// A section whose last paragraph stands alone on its page: the dynamic view draws that
/// paragraph as an artifact, so the page starts no block.
std::string DocumentWithAPageOfNoBlock() {
  // The raw block is an empty paragraph that breaks to a new page and carries the section's
  // properties, so it ends the section there. The text that follows must then begin on another
  // page.
  return DocxBuilder()
      .Paragraph("first page")
      .RawBlock(
          "<w:p><w:pPr><w:pageBreakBefore/><w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/>"
          "<w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\" w:header=\"720\" "
          "w:footer=\"720\" w:gutter=\"0\"/></w:sectPr></w:pPr></w:p>")
      .Paragraph("third page")
      .StyledParagraph("", {"fourth page"}, "<w:pageBreakBefore/>")
      .Bytes();
}

TEST(ElementTree, APageThatStartsNoBlockDoesNotMakeTheNextPageContinueTheOneBefore) {
  ReworkedConversion conversion;
  ASSERT_TRUE(conversion.ConvertWithListenerContext(DocumentWithAPageOfNoBlock()));
  const std::string before = conversion.Tree();
  // The two paragraphs must be separate before the pass, or the same check after it could not show
  // that the pass left them apart.
  ASSERT_THAT(before, HasSubstr("  P \"third page\"\n  P \"fourth page\"\n"));
  const com::ErrorRecorder errors;
  EXPECT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  const std::string tree = conversion.Tree();
  EXPECT_THAT(tree, HasSubstr("  P \"third page\"\n  P \"fourth page\"\n")) << before << "\n" << tree;
  // Three P are the first, third and fourth page's text. A wrong join of the last two would leave
  // fewer.
  EXPECT_EQ(conversion.Count("P"), 3) << tree;
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
}

}  // namespace
