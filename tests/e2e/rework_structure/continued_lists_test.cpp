// A list that a page break cuts stays one list, and an item cut in two stays one item.
#include <gtest/gtest.h>

#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/rework_structure/rework_run.h"
#include "tests/support/shell_run.h"

namespace rework_structure {
namespace {

namespace build = standins::document::build;

/// The dynamic-view style of each span in a list body: its owner and font size.
constexpr char kMovedSpanStyles[] = R"(
import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
def walk(node, parent):
  if isinstance(node, pikepdf.Array):
    for kid in node: walk(kid, parent)
  elif isinstance(node, pikepdf.Dictionary) and '/S' in node:
    if node.S == '/Span' and parent == '/LBody':
      a = node.get('/A')
      print('Span', a.get('/O') if a is not None else '-', a.get('/font-size') if a is not None else '-')
    walk(node.get('/K'), node.S)
walk(pdf.Root.StructTreeRoot.K, None)
)";

size_t Count(const std::string& text, const std::string& line) {
  size_t count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

TEST(ContinuedLists, AListOverAPageBreakStaysOneList) {
  build::DocxBuilder builder;
  for (int i = 0; i < 27; ++i) builder.Paragraph("Filler " + std::to_string(i + 1));
  for (int i = 0; i < 6; ++i)
    builder.ListItem(2, 0, "Item " + std::to_string(i + 1) + " " + NumberedWords("word", 40));
  ConvertedDocument document;
  ASSERT_EQ(document.Convert(builder.Bytes()), "");
  const std::string tree = document.Tree();
  ASSERT_EQ(test_support::RunShell("pdftotext -f 2 -l 2 " + document.Pdf() + " - | head -1").output,
            "word23 word24 word25 word26 word27 word28 word29 word30 word31 word32 word33\n")
      << "the first item runs on to the second page";
  EXPECT_EQ(Count(tree, "    L\n"), 1u) << tree;
  EXPECT_EQ(Count(tree, "      LI\n"), 6u) << tree;
  // The part on the second page stays in the body of its item, after the part on the first.
  EXPECT_NE(
      tree.find(
          "        LBody\n          \"Item 1 word0 word1 word2 word3 word4 word5 word6 word7 word8 word9 "
          "word10 word11 word12 word13 word14 word15 word16 word17 word18 word19 word20 word21 "
          "word22 \"\n          Span\n            \"word23 "),
      std::string::npos)
      << tree;
  // The moved part is written the way the dynamic view showed it on its own page.
  if (ConvertedDocument::HasPikepdf()) {
    EXPECT_EQ(document.RunPikepdf(kMovedSpanStyles), "Span /CSS-3.00 11pt\n");
  }
}

}  // namespace
}  // namespace rework_structure
