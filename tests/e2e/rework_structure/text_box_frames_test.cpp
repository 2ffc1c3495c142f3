// The picture of the border that the Word scan gives a borderless text box leaves the tree with
// its marked content, so that no content on the page is left without a structure element.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/rework_structure/rework_run.h"
#include "tests/support/shell_run.h"

namespace rework_structure {
namespace {

namespace build = standins::document::build;

/// Each marked-content sequence with an MCID that no structure element names: page, tag, MCID.
constexpr char kOrphansScript[] = R"(
import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
named = set()
def walk(node, page):
  if isinstance(node, pikepdf.Array):
    for kid in node: walk(kid, page)
  elif isinstance(node, int):
    named.add((page, int(node)))
  elif isinstance(node, pikepdf.Dictionary):
    if '/Pg' in node: page = node.Pg.objgen
    if node.get('/Type') == '/MCR': named.add((page, int(node.MCID)))
    elif '/K' in node: walk(node.K, page)
walk(pdf.Root.StructTreeRoot.K, None)
for number, page in enumerate(pdf.pages, 1):
  for operands, op in pikepdf.parse_content_stream(page):
    if str(op) == 'BDC' and isinstance(operands[1], pikepdf.Dictionary) and '/MCID' in operands[1]:
      if (page.objgen, int(operands[1].MCID)) not in named:
        print(number, operands[0], int(operands[1].MCID))
)";

/// The classes of the structure elements, one line each, in tree order.
constexpr char kClassesScript[] = R"(
import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
def walk(node):
  if isinstance(node, pikepdf.Array):
    for kid in node: walk(kid)
  elif isinstance(node, pikepdf.Dictionary) and '/S' in node:
    if '/C' in node: print(node.S, node.C)
    walk(node.get('/K'))
walk(pdf.Root.StructTreeRoot.K)
)";

// Text boxes side by side on pages whose kids the reading-order pass leaves in place.
TEST(TextBoxFrames, TheStylingsMarkerClassLeavesNoTextBox) {
  if (!ConvertedDocument::HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::filesystem::path corpus =
      std::filesystem::path(VLMX_SHARED_DIR) / "corpus" / "documents" / "docling-textbox.docx";
  if (!std::filesystem::exists(corpus)) GTEST_SKIP() << "the shared corpus is absent";
  ConvertedDocument document;
  // The text-box content step reports the paragraphs it cannot find in this document: the
  // conversion is judged by its classes here.
  ASSERT_EQ(document.Convert(test_support::Bytes(corpus)).rfind("exit ", 0), std::string::npos);
  EXPECT_EQ(document.RunPikepdf(kClassesScript), "/Figure /vectorizedContent\n");
}

TEST(TextBoxFrames, ABorderlessTextBoxLeavesNoContentWithoutAnElement) {
  if (!ConvertedDocument::HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  ConvertedDocument document;
  const std::string docx =
      build::DocxBuilder().Paragraph("Before ", build::TextBox("Inside the box")).Paragraph("After").Bytes();
  ASSERT_EQ(document.Convert(docx), "");
  const std::string tree = document.Tree();
  EXPECT_NE(tree.find("    Div\n      P\n        \"Inside the box\"\n"), std::string::npos) << tree;
  EXPECT_EQ(document.RunPikepdf(kOrphansScript), "");
}

}  // namespace
}  // namespace rework_structure
