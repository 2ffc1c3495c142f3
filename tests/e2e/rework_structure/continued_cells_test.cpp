// A table cell that a page break cuts stays one cell, its cut paragraph one paragraph.
#include <gtest/gtest.h>

#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/rework_structure/rework_run.h"
#include "tests/support/shell_run.h"

namespace rework_structure {
namespace {

namespace build = standins::document::build;

// The text is escaped because the result goes into the document as raw markup, where a bare & or <
// would break the XML.
std::string CellParagraph(const std::string& text) {
  return "<w:p><w:r><w:t>" + build::Escaped(text) + "</w:t></w:r></w:p>";
}

/// One row: a cell of one paragraph, and a cell of two whose second is long.
std::string TwoParagraphCellTable(const std::string& left, const std::string& first,
                                  const std::string& second) {
  return "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/>"
         "<w:gridCol w:w=\"6000\"/></w:tblGrid><w:tr><w:tc>" +
         CellParagraph(left) + "</w:tc><w:tc>" + CellParagraph(first) + CellParagraph(second) +
         "</w:tc></w:tr></w:tbl>";
}

TEST(ContinuedCells, ACellOverAPageBreakStaysOneCell) {
  build::DocxBuilder builder;
  // The filler count, the word count and the column widths together decide where the page breaks;
  // change one and the words expected below move.
  for (int i = 0; i < 26; ++i) builder.Paragraph("Filler " + std::to_string(i + 1));
  builder
      .RawBlock(TwoParagraphCellTable("Short", "First paragraph.",
                                      "Second paragraph. " + NumberedWords("cell", 60)))
      .Paragraph("After the table.");
  ConvertedDocument document;
  ASSERT_EQ(document.Convert(builder.Bytes()), "");
  // Asserted first because the tree checks mean nothing unless the break falls inside the second
  // paragraph, here between cell27 and cell28.
  ASSERT_EQ(test_support::RunShell("pdftotext -f 2 -l 2 " + document.Pdf() + " - | head -1").output,
            "cell28 cell29 cell30 cell31 cell32 cell33 cell34 cell35 cell36 cell37\n")
      << "the second paragraph of the cell runs on to the second page";
  const std::string tree = document.Tree();
  EXPECT_NE(tree.find("      TR\n"
                      "        TH\n          P\n            \"Short\"\n"
                      "        TH\n"
                      "          P\n            \"First paragraph.\"\n"
                      "          P\n            \"Second paragraph. cell0 "),
            std::string::npos)
      << tree;
  // The part from the second page is a Span at the depth of the paragraph's own text, so it is a
  // child of that P and not a new one.
  EXPECT_NE(tree.find("cell27 \"\n            Span\n              \"cell28 "), std::string::npos) << tree;
  // The second search starts one past the first hit. Without any row, npos + 1 wraps to 0 and this
  // passes, so a missing row is caught by the check on TR above.
  EXPECT_EQ(tree.find("      TR\n", tree.find("      TR\n") + 1), std::string::npos) << "one row: " << tree;
}

}  // namespace
}  // namespace rework_structure
