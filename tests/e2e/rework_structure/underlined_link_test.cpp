// `vellumix convert` on a paragraph whose link text is underlined, as Word's hyperlink style
// draws it: the engine's underline of the link is no decoration that the styling has to explain,
// so the paragraph keeps its text and is not marked for rasterising.
#include <gtest/gtest.h>

#include <string>

#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/e2e/rework_structure/rework_run.h"

namespace rework_structure {
namespace {

namespace build = standins::document::build;

/// Every element's type and classes, one line each, in tree order.
constexpr char kClassesScript[] = R"(
import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
def walk(node):
  if isinstance(node, pikepdf.Array):
    for kid in node: walk(kid)
  elif isinstance(node, pikepdf.Dictionary) and '/S' in node:
    print(node.S, node.get('/C', ''))
    walk(node.get('/K'))
walk(pdf.Root.StructTreeRoot.K)
)";

/// A link to a bookmark whose text run is underlined.
build::Fragment UnderlinedLink(const std::string& bookmark, const std::string& text) {
  return build::RawInline("<w:hyperlink w:anchor=\"" + bookmark +
                          "\"><w:r><w:rPr><w:u w:val=\"single\"/></w:rPr>" + "<w:t xml:space=\"preserve\">" +
                          text + "</w:t></w:r></w:hyperlink>");
}

TEST(UnderlinedLink, AParagraphWithAnUnderlinedLinkIsNotMarkedForRasterising) {
  if (!ConvertedDocument::HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // The engine reports its decoration counts only for a page with a header.
  const std::string docx = build::DocxBuilder()
                               .Header("Links")
                               .Paragraph("See ", UnderlinedLink("place", "the place"), " for more.")
                               .Paragraph(build::Bookmarked("place", "The place."))
                               .Bytes();
  ConvertedDocument document;
  ASSERT_EQ(document.Convert(docx), "");
  const std::string tree = document.Tree();
  EXPECT_NE(tree.find("    P\n      \"See \"\n      Link\n        \"the place\"\n"), std::string::npos)
      << tree;
  const std::string classes = document.RunPikepdf(kClassesScript);
  ASSERT_NE(classes.find("/Link"), std::string::npos) << classes;
  EXPECT_EQ(classes.find("vlmx-rasterize"), std::string::npos) << classes;
}

}  // namespace
}  // namespace rework_structure
