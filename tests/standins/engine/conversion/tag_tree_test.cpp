// The tag tree that the engine writes, compared as a readable dump.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "platform/pdf/doc_model.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "standins/engine/host/engine_tables.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// An empty paragraph is not dropped: it becomes a P of its own whose text reads as one space, so
// the third line of the expected tree is P " ".
TEST(EngineTagTree, HeadingsParagraphsAndEmptyParagraphsEachGetOneElement) {
  GapWatch watch;
  const std::string docx = build::DocxBuilder()
                               .Heading(1, "Title")
                               .Paragraph("Body with ", build::Bold("bold"), " text")
                               .Paragraph()
                               .Heading(2, "Part")
                               .Bytes();
  const Conversion conversion = Convert(docx, TaggedOptions());
  // The assertion leaves the test on a failed conversion, so the tree is never read from a
  // document that did not come about.
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  EXPECT_EQ(TagTree(conversion.document),
            "Sect\n"
            "  H1 \"Title\"\n"
            "  P \"Body with bold text\"\n"
            "  P \" \"\n"
            "  H2 \"Part\"\n");
  // The save also closes the document, so it has to follow the last read of the tree.
  SaveAndClose(conversion.document, "headings.pdf");
  // The message after the check is evaluated only when the check fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

// Converts, dumps and closes in one go for the tests that need nothing but the tree;
// `withReferences` is handed on to TagTree, which then marks a link's annotation as OBJR.
std::string ConvertedTree(const std::string& docx, bool withReferences = false) {
  GapWatch watch;
  const Conversion conversion = Convert(docx, TaggedOptions());
  EXPECT_EQ(conversion.status, engine::kConvertSucceeded);
  // An ASSERT cannot be used in a function that returns a value, so the failure is recorded above
  // and an empty tree returned, which then fails the caller's comparison too.
  if (conversion.status != engine::kConvertSucceeded) return {};
  std::string tree = TagTree(conversion.document, withReferences);
  SaveAndClose(conversion.document, "tree.pdf");
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  return tree;
}

TEST(EngineTagTree, TablesHaveRowsAndCellsWithoutHeadOrBodyAndHeaderRowsAsTh) {
  const std::string docx =
      build::DocxBuilder().Table({{"a", "b"}, {"c", ""}}, /*headerRows=*/1).Paragraph("after").Bytes();
  EXPECT_EQ(ConvertedTree(docx),
            "Sect\n"
            "  Table\n"
            "    TR\n"
            "      TH\n"
            "        P \"a\"\n"
            "      TH\n"
            "        P \"b\"\n"
            "    TR\n"
            "      TD\n"
            "        P \"c\"\n"
            "      TD\n"
            "        P \" \"\n"
            "  P \"after\"\n");
}

/// The tree with the labels' own text left out, which depends on the list's numbering.
std::string WithoutLabelText(std::string tree) {
  // Cuts from just behind "Lbl" up to the line's end and keeps the newline. With a label line of
  // Lbl "1." found at 20, the newline lies at 28, so 28 - 20 - 3 = 5 characters go, the space and
  // both quotes included. A label cut this way no longer matches the search, which goes on one
  // character further.
  for (size_t at = tree.find("Lbl \""); at != std::string::npos; at = tree.find("Lbl \"", at + 1)) {
    tree.erase(at + 3, tree.find('\n', at) - at - 3);
  }
  return tree;
}

TEST(EngineTagTree, ListItemsHaveLabelAndBodyInOneList) {
  const std::string docx =
      build::DocxBuilder().ListItem(1, 0, "first").ListItem(1, 0, "second").Paragraph("plain").Bytes();
  EXPECT_EQ(WithoutLabelText(ConvertedTree(docx)),
            "Sect\n"
            "  L\n"
            "    LI\n"
            "      Lbl\n"
            "      LBody \"first\"\n"
            "    LI\n"
            "      Lbl\n"
            "      LBody \"second\"\n"
            "  P \"plain\"\n");
}

TEST(EngineTagTree, AParagraphCutByPageBreaksArrivesAgainOnEachPage) {
  std::string many;
  for (int i = 0; i < 400; ++i) many += "words that fill the page ";
  const Conversion conversion =
      Convert(build::DocxBuilder().Paragraph(many).Paragraph("end").Bytes(), TaggedOptions());
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  // The page count is asked of the open document, so it too must come before SaveAndClose.
  const int32_t pages = standins::engine::Tables().Call(pdf::DocModel::PageCount, conversion.document);
  const std::string tree = TagTree(conversion.document);
  SaveAndClose(conversion.document, "cut.pdf");
  int32_t paragraphs = 0;
  // The newline and exactly two spaces match only a P directly under Sect; one nested deeper has
  // more spaces before it. The Sect line supplies the newline for the first P.
  for (size_t at = tree.find("\n  P "); at != std::string::npos; at = tree.find("\n  P ", at + 1))
    ++paragraphs;
  // Without this bound a paragraph that fits one page would pass the next check uncut, with 2
  // elements for 1 page.
  EXPECT_GE(pages, 2);
  // The long paragraph gives one element on each page it reaches and "end" adds one: 2 pages make
  // 3. This counts on "end" fitting on the page where the long paragraph stops.
  EXPECT_EQ(paragraphs, pages + 1);
}

TEST(EngineTagTree, AParagraphCutByAColumnStaysOneElementOnItsPage) {
  std::string many;
  for (int i = 0; i < 110; ++i) many += "words that fill a column ";
  // The break's properties apply to the section it ends, so the long paragraph is set in two
  // columns and "end" belongs to the section after it.
  const Conversion conversion = Convert(
      build::DocxBuilder().Paragraph(many).SectionBreak("<w:cols w:num=\"2\"/>").Paragraph("end").Bytes(),
      TaggedOptions());
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  const int32_t pages = standins::engine::Tables().Call(pdf::DocModel::PageCount, conversion.document);
  const std::string tree = TagTree(conversion.document);
  SaveAndClose(conversion.document, "column-cut.pdf");
  EXPECT_EQ(pages, 2) << "the paragraph fills both columns of the first page, the next section a page";
  // The first and the last match are the same place only when no second P starts with these words,
  // as a piece continued in the next column could.
  EXPECT_EQ(tree.find("\n  P \"words"), tree.rfind("\n  P \"words")) << tree;
}

TEST(EngineTagTree, HyperlinksAreLinkKidsOfTheirParagraphWithTheirAnnotation) {
  const std::string docx =
      build::DocxBuilder()
          .Paragraph("see ", build::Hyperlink("https://example.org/", "the site"), " now")
          .Bytes();
  // The link's words stand in its own element and not in the paragraph's text, where the spaces on
  // either side of it meet: "see " and " now" give two in a row.
  EXPECT_EQ(ConvertedTree(docx, /*withReferences=*/true),
            "Sect\n"
            "  P \"see  now\"\n"
            "    Link \"the site\" OBJR\n");
}

TEST(EngineTagTree, ALinkAfterEarlierParagraphsHoldsExactlyItsOwnText) {
  const std::string docx =
      build::DocxBuilder()
          .Paragraph("first")
          .Table({{"a"}})
          .Paragraph("see ", build::Hyperlink("https://example.org/", "the site"), " now")
          .Bytes();
  const std::string tree = ConvertedTree(docx);
  // Only the paragraph and its link are compared. The closing quote and newline pin the end of the
  // link's text, so a word too many from its surroundings would fail.
  EXPECT_NE(tree.find("  P \"see  now\"\n    Link \"the site\"\n"), std::string::npos) << tree;
}

TEST(EngineTagTree, PicturesCarryTheirAlternativeText) {
  const std::string docx =
      build::DocxBuilder().Paragraph("a ", build::Picture("Ein Bild über Häuser"), " b").Bytes();
  EXPECT_EQ(ConvertedTree(docx),
            "Sect\n"
            "  P \"a  b\"\n"
            "    InlineShape [alt: Ein Bild über Häuser]\n");
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

TEST(EngineTagTree, SectionBreakAndEquationParagraphsHaveTheirOwnElementAndEquationsAreReported) {
  GapWatch watch;
  RecordingListener listener;
  const std::string docx = build::DocxBuilder()
                               .Paragraph("before")
                               .Paragraph(build::Equation("x=1"))
                               .SectionBreak()
                               .Paragraph("after")
                               .Bytes();
  const Conversion conversion = Convert(docx, TaggedOptions(), &listener);
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  // Without a dynamic view every Word paragraph, the one that holds only the section break
  // included, is one element.
  EXPECT_EQ(TagTree(conversion.document),
            "Sect\n"
            "  P \"before\"\n"
            "  P \"x=1\"\n"
            "  P \" \"\n"
            "  P \"after\"\n");
  // Must stop the test when nothing was reported, since front() on an empty list is undefined.
  ASSERT_EQ(listener.pointers.size(), 1u);
  EXPECT_NE(listener.pointers.front(), 0u);
  SaveAndClose(conversion.document, "equation.pdf");
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
}

}  // namespace
}  // namespace engine_test
