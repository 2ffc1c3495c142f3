// A contents page typed by hand, as plain paragraphs or as a numbered list, becomes a "TOC" of
// entries on the dynamic route.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/last_error.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/e2e/tagged_route/tagged_route.h"

namespace tagged_route {
namespace {

namespace build = standins::document::build;

/// A contents line: the title, a tab to a dotted right tab stop and the page number.
const std::string kContentsStyle =
    "<w:style w:type=\"paragraph\" w:styleId=\"ContentsLine\"><w:name w:val=\"Contents Line\"/>"
    "<w:pPr><w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"8640\"/></w:tabs></w:pPr></w:style>";
/// The numbering of a decimal list, the builder's list 2.
const std::string kNumbered = "<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"2\"/></w:numPr>";

constexpr int kChapters = 7;

/// A report of eight pages whose first page lists its chapters, `lineProperties` on each line.
std::string Report(const std::string& lineProperties) {
  const char* chapters[kChapters] = {"Introduction", "Background", "Methods",   "Results",
                                     "Discussion",   "Conclusion", "References"};
  std::string body;
  for (int i = 0; i < 10; ++i) body += "The study looks at the rivers of the northern valleys. ";
  build::DocxBuilder builder;
  builder.Style(kContentsStyle);
  builder.Paragraph("A report on rivers");
  for (int i = 0; i < kChapters; ++i)
    builder.StyledParagraph("ContentsLine", {chapters[i], build::Tab(), std::to_string(i + 2)},
                            lineProperties);
  for (const char* chapter : chapters) {
    builder.Paragraph(build::PageBreak());
    builder.Heading(1, chapter);
    builder.Paragraph(body);
  }
  return builder.Bytes();
}

size_t CountLines(const std::string& tree, const std::string& line) {
  size_t count = 0;
  for (size_t at = tree.find(line); at != std::string::npos; at = tree.find(line, at + 1)) ++count;
  return count;
}

TEST(TypedContents, TypedAndListFormContentsBecomeATocOfEntries) {
  struct Case {
    const char* name;
    std::string lineProperties;
  };
  for (const Case& c : {Case{"typed", ""}, Case{"numbered list", kNumbered}}) {
    SCOPED_TRACE(c.name);
    TaggedRoute route;
    ASSERT_EQ(route.Convert(Report(c.lineProperties)), vlmx::last_error::Success);
    const std::string tree = ElementsAndTexts(route.Pdf());
    EXPECT_EQ(CountLines(tree, "\n    TOC\n"), 1u) << tree;
    EXPECT_THAT(tree,
                ::testing::HasSubstr("    P (block)\n      \"A report on rivers\"\n    TOC\n      TOCI\n"
                                     "        Reference (inline)\n"))
        << tree;
    EXPECT_EQ(CountLines(tree, "\n      TOCI\n"), static_cast<size_t>(kChapters)) << tree;
    EXPECT_EQ(CountLines(tree, "\n    L\n"), 0u) << "no list is left of the contents\n" << tree;
  }
}

}  // namespace
}  // namespace tagged_route
