// A list paragraph that runs from one text column into the next is a layout the dynamic view
// cannot follow: from then on the rework styles no paragraph for it.
#include <gtest/gtest.h>

#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/rework_structure/rework_run.h"

namespace rework_structure {
namespace {

namespace build = standins::document::build;

/// The text alignment that the dynamic view gives the document's last "P" ("None" for none).
constexpr char kLastParagraphAlignment[] = R"(
import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
paragraphs = []
def walk(node):
  if isinstance(node, pikepdf.Array):
    for kid in node: walk(kid)
  elif isinstance(node, pikepdf.Dictionary) and '/S' in node:
    if node.S == '/P': paragraphs.append(node)
    walk(node.get('/K'))
walk(pdf.Root.StructTreeRoot.K)
a = paragraphs[-1].get('/A')
print(a.get('/text-align') if isinstance(a, pikepdf.Dictionary) else None)
)";

constexpr char kTwoColumns[] = "<w:cols w:num=\"2\" w:space=\"720\"/>";

/// Centred paragraphs around a list item that `fillers` paragraphs push to the end of the first
/// column, long enough to go on in the second.
std::string ColumnsDocument(int fillers) {
  build::DocxBuilder builder;
  builder.StyledParagraph("", {"Centred before"}, "<w:jc w:val=\"center\"/>");
  for (int i = 0; i < fillers; ++i) builder.Paragraph("Filler " + std::to_string(i + 1));
  builder.ListItem(2, 0, "Item " + NumberedWords("word", 60))
      .StyledParagraph("", {"Centred after"}, "<w:jc w:val=\"center\"/>")
      .LastSection(kTwoColumns);
  return builder.Bytes();
}

TEST(ComplexLayout, AListItemOverTwoColumnsEndsTheStylingOfLaterParagraphs) {
  if (!ConvertedDocument::HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  ConvertedDocument inOneColumn;
  ASSERT_EQ(inOneColumn.Convert(ColumnsDocument(1)), "");
  EXPECT_EQ(inOneColumn.RunPikepdf(kLastParagraphAlignment), "center\n");
  ConvertedDocument overColumns;
  ASSERT_EQ(overColumns.Convert(ColumnsDocument(25)), "");
  EXPECT_EQ(overColumns.RunPikepdf(kLastParagraphAlignment), "None\n");
}

}  // namespace
}  // namespace rework_structure
