// The shape fix-ups after the rework: a text box anchored to the document's title stays where the
// page put it instead of going beside its anchor paragraph.
#include <gtest/gtest.h>

#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/rework_structure/rework_run.h"

namespace rework_structure {
namespace {

namespace build = standins::document::build;

/// The structure types of the first section's kids, as written, on one line.
constexpr char kSectionKidTypes[] = R"(
import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
node = pdf.Root.StructTreeRoot
while '/S' not in node or node.S != '/Sect':
  node = node.K[0] if isinstance(node.K, pikepdf.Array) else node.K
kids = node.K if isinstance(node.K, pikepdf.Array) else [node.K]
print(' '.join(str(kid.S) for kid in kids if isinstance(kid, pikepdf.Dictionary)))
)";

TEST(ShapeFixups, ATextBoxAnchoredToTheTitleStaysWhereThePagePutIt) {
  ConvertedDocument document;
  const std::string docx =
      build::DocxBuilder()
          .StyledParagraph(
              "", {build::Run("Annual report", "<w:b/><w:sz w:val=\"56\"/>"), build::TextBox("Boxed words")},
              "<w:jc w:val=\"center\"/>")
          .Paragraph("The year in short.")
          .Paragraph("More of it.")
          .Bytes();
  ASSERT_EQ(document.Convert(docx), "");
  if (!ConvertedDocument::HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // The role map shows the title as a paragraph; the section's own types tell it apart.
  EXPECT_EQ(document.RunPikepdf(kSectionKidTypes), "/TextBox /Title /P /P\n");
}

}  // namespace
}  // namespace rework_structure
