// The underline of a hyperlink's text is drawn by the engine and explained by no run record of
// the styling: neither side counts it, so a paragraph with an underlined link is never marked
// for rasterising. Character shading over the whole of a paragraph's text is accounted for by its
// lines, as paragraph shading is; so is the shading of a paragraph whose text begins in another
// element. Paragraphs that share their borders draw them once for the group.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/include/last_error.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/e2e/tagged_route/tagged_route.h"

namespace tagged_route {
namespace {

namespace build = standins::document::build;

constexpr char kUnderline[] = "<w:rPr><w:u w:val=\"single\"/></w:rPr>";

/// The classes of the structure elements, one "type class" line each, in tree order.
const std::string kClassLines = ForEachElement(
    "def visit(node):\n"
    "  classes = node.get('/C')\n"
    "  if classes is not None:\n"
    "    names = classes if isinstance(classes, pikepdf.Array) else [classes]\n"
    "    for name in names: print(str(node.get('/S'))[1:], str(name)[1:])\n");

/// Underlines the run of a hyperlink's text, as Word's Hyperlink style does.
std::string UnderlineLinkText(const std::string& docx, const std::string& text) {
  const std::string run = "<w:r><w:t xml:space=\"preserve\">" + text;
  return PatchPart(docx, "word/document.xml", run,
                   std::string("<w:r>") + kUnderline + "<w:t xml:space=\"preserve\">" + text);
}

struct LinkCase {
  const char* name;
  std::string docx;
};

/// A one-paragraph document with a header (the engine reports its counts only then), whose link
/// text `linkText` is underlined.
template <typename... Fragments>
std::string LinkParagraph(const std::string& linkText, const Fragments&... fragments) {
  return UnderlineLinkText(build::DocxBuilder().Header("Links").Paragraph(fragments...).Bytes(), linkText);
}

std::vector<LinkCase> LinkCases() {
  const std::string site = "https://example.com/";
  return {
      {"a link alone", LinkParagraph("the site", "See ", build::Hyperlink(site, "the site"), " for more.")},
      {"a link inside underlined text",
       LinkParagraph("the link", build::Underlined("All of this, "), build::Hyperlink(site, "the link"),
                     build::Underlined(" too."))},
      {"a link beside an underlined word", LinkParagraph("a link", build::Underlined("Marked"), " words and ",
                                                         build::Hyperlink(site, "a link"), " on one line.")},
  };
}

TEST(LinkDecoration, AParagraphWithAnUnderlinedLinkIsNotMarkedForRasterising) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  for (const LinkCase& link : LinkCases()) {
    SCOPED_TRACE(link.name);
    TaggedRoute route;
    ASSERT_EQ(route.Convert(link.docx), vlmx::last_error::Success);
    const std::string tree = ElementsAndTexts(route.Pdf());
    EXPECT_THAT(tree, ::testing::HasSubstr("Link")) << tree;
    const CommandResult classes = Python(route.Pdf(), kClassLines);
    EXPECT_EQ(classes.status, 0) << classes.output;
    EXPECT_THAT(classes.output, ::testing::Not(::testing::HasSubstr("vlmx-rasterize"))) << classes.output;
  }
}

/// Decorations that the engine draws beside the paragraph's own: the underline of a list label
/// and the character shading inside a shaded paragraph.
std::vector<LinkCase> DrawnBesideCases() {
  const std::string underline = "<w:u w:val=\"single\"/>";
  const std::string white = "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFFFF\"/>";
  const auto document = [](const std::string& block) {
    return build::DocxBuilder().Header("Decorations").RawBlock(block).Bytes();
  };
  return {
      {"an underlined list item",
       document("<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr><w:rPr>" +
                underline + "</w:rPr></w:pPr><w:r><w:rPr>" + underline +
                "</w:rPr><w:t>Underlined item</w:t></w:r></w:p>")},
      {"character shading in a shaded paragraph",
       document("<w:p><w:pPr>" + white + "</w:pPr><w:r><w:rPr>" + white +
                "</w:rPr><w:t>Shaded text on a shaded paragraph</w:t></w:r></w:p>")},
  };
}

TEST(LinkDecoration, ALabelsUnderlineAndShadingInsideShadingAreNotMarkedForRasterising) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  for (const LinkCase& drawn : DrawnBesideCases()) {
    SCOPED_TRACE(drawn.name);
    TaggedRoute route;
    ASSERT_EQ(route.Convert(drawn.docx), vlmx::last_error::Success);
    const CommandResult classes = Python(route.Pdf(), kClassLines);
    EXPECT_EQ(classes.status, 0) << classes.output;
    EXPECT_THAT(classes.output, ::testing::Not(::testing::HasSubstr("vlmx-rasterize"))) << classes.output;
  }
}

/// A list item whose runs carry `shadings` in turn (an empty one for a plain run); the paragraph
/// mark carries `markShading`.
std::string ShadedListItem(const std::vector<std::string>& shadings, const std::string& markShading) {
  std::string runs;
  for (size_t i = 0; i < shadings.size(); ++i) {
    runs += "<w:r><w:rPr>" + shadings[i] + "</w:rPr><w:t xml:space=\"preserve\">Part " +
            std::to_string(i + 1) + " of the item </w:t></w:r>";
  }
  return build::DocxBuilder()
      .Header("Shading")
      .RawBlock("<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr><w:rPr>" +
                markShading + "</w:rPr></w:pPr>" + runs + "</w:p>")
      .Bytes();
}

/// The classes of the tree of `docx` converted on the engine route.
std::string ClassesOf(const std::string& docx) {
  TaggedRoute route;
  EXPECT_EQ(route.Convert(docx), vlmx::last_error::Success);
  const CommandResult classes = Python(route.Pdf(), kClassLines);
  EXPECT_EQ(classes.status, 0) << classes.output;
  return classes.output;
}

TEST(LinkDecoration, CharacterShadingOverAWholeListItemIsExplainedByItsLines) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string white = "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFFFF\"/>";
  const std::string yellow = "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFF00\"/>";
  const std::vector<LinkCase> cases = {
      {"white shading on every run and the mark", ShadedListItem({white, white, white}, white)},
      {"white shading on every run, none on the mark", ShadedListItem({white, white}, "")},
      {"one colour of shading on a one-run item", ShadedListItem({yellow}, yellow)},
  };
  for (const LinkCase& shaded : cases) {
    SCOPED_TRACE(shaded.name);
    const std::string classes = ClassesOf(shaded.docx);
    EXPECT_THAT(classes, ::testing::Not(::testing::HasSubstr("vlmx-rasterize"))) << classes;
  }
}

TEST(LinkDecoration, CharacterShadingOfPartOfAListItemIsStillMarkedForRasterising) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string yellow = "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFF00\"/>";
  const std::string classes = ClassesOf(ShadedListItem({"", yellow, ""}, ""));
  EXPECT_THAT(classes, ::testing::HasSubstr("LBody vlmx-rasterize")) << classes;
}

constexpr char kWhiteShading[] = "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFFFF\"/>";

/// Shaded paragraphs whose text begins in an element of its own: a list label, a word in another
/// language, a link.
std::vector<LinkCase> ShadedParagraphsBeginningInAnotherElement() {
  const std::string shaded = std::string("<w:pPr>") + kWhiteShading + "</w:pPr>";
  const auto document = [](const std::string& block) {
    return build::DocxBuilder().Header("Shading").RawBlock(block).Bytes();
  };
  return {
      {"a list item",
       document("<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>" +
                std::string(kWhiteShading) + "</w:pPr><w:r><w:t>Shaded item</w:t></w:r></w:p>")},
      {"a word in another language",
       document("<w:p>" + shaded +
                "<w:r><w:rPr><w:lang w:val=\"fr-FR\"/></w:rPr><w:t>Bonjour</w:t></w:r>"
                "<w:r><w:t xml:space=\"preserve\"> and the rest in English</w:t></w:r></w:p>")},
      {"a link",
       UnderlineLinkText(
           build::DocxBuilder()
               .Header("Shading")
               .StyledParagraph("", {build::Hyperlink("https://example.com/", "The site"), " follows"},
                                kWhiteShading)
               .Bytes(),
           "The site")},
  };
}

TEST(LinkDecoration, ShadingOfAParagraphThatBeginsInAnotherElementIsExplainedByItsLines) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  for (const LinkCase& shaded : ShadedParagraphsBeginningInAnotherElement()) {
    SCOPED_TRACE(shaded.name);
    const std::string classes = ClassesOf(shaded.docx);
    EXPECT_THAT(classes, ::testing::Not(::testing::HasSubstr("vlmx-rasterize"))) << classes;
  }
}

/// A one-cell table whose paragraphs each carry white shading and a bottom border.
std::string CellOfBorderedParagraphs(int paragraphs) {
  std::string cell;
  for (int i = 0; i < paragraphs; ++i) {
    cell += std::string(
                "<w:p><w:pPr><w:pBdr><w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" "
                "w:color=\"DFDFDF\"/></w:pBdr>") +
            kWhiteShading + "</w:pPr><w:r><w:t>Property " + std::to_string(i + 1) + "</w:t></w:r></w:p>";
  }
  return build::DocxBuilder()
      .Header("Cells")
      .RawBlock("<w:tbl><w:tblGrid><w:gridCol w:w=\"4000\"/></w:tblGrid><w:tr><w:tc>" + cell +
                "</w:tc></w:tr></w:tbl>")
      .Paragraph("After")
      .Bytes();
}

TEST(LinkDecoration, ACellsParagraphsThatShareABottomBorderDrawItOnceBelowTheLast) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string classes = ClassesOf(CellOfBorderedParagraphs(3));
  // The styling gives no border to a paragraph in a cell, so the one line drawn stays unexplained.
  EXPECT_EQ(CountLines(classes, "P vlmx-rasterize"), 1u) << classes;
}

TEST(LinkDecoration, AnUnderlinedWordBesideALinkStillBecomesASpanOfItsOwn) {
  TaggedRoute route;
  ASSERT_EQ(route.Convert(LinkCases()[2].docx), vlmx::last_error::Success);
  EXPECT_THAT(ElementsAndTexts(route.Pdf()), ::testing::HasSubstr("Span (inline)\n"
                                                                  "        \"Marked\"\n"));
}

}  // namespace
}  // namespace tagged_route
