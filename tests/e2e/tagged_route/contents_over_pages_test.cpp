// A contents list that runs over a page break stays one "TOC" with every entry and its text.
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

/// Word's built-in style of the first contents level, which the engine tags as contents entries.
const std::string kContentsLevelStyle =
    "<w:style w:type=\"paragraph\" w:styleId=\"TOC1\"><w:name w:val=\"toc 1\"/>"
    "<w:pPr><w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"8640\"/></w:tabs></w:pPr></w:style>";

constexpr int kEntries = 70;

std::string EntryTitle(int i) { return "Chapter number " + std::to_string(i) + " on rivers"; }

/// A contents list too long for one page, then a paragraph.
std::string LongContents() {
  build::DocxBuilder builder;
  builder.Style(kContentsLevelStyle);
  for (int i = 1; i <= kEntries; ++i)
    builder.StyledParagraph("TOC1", {EntryTitle(i), build::Tab(), std::to_string(i + 2)});
  builder.Paragraph("The rivers of the northern valleys.");
  return builder.Bytes();
}

TEST(ContentsOverPages, OneContentsListKeepsEveryEntryAndItsText) {
  TaggedRoute route;
  ASSERT_EQ(route.Convert(LongContents()), vlmx::last_error::Success);
  const std::string pages = tagged_route::Run("pdfinfo '" + route.Pdf() + "' | grep Pages").output;
  EXPECT_THAT(pages, ::testing::Not(::testing::HasSubstr(" 1\n"))) << "the contents must run over a page";
  const std::string tree = ElementsAndTexts(route.Pdf());
  EXPECT_EQ(CountLines(tree, "    TOC\n"), 1u) << tree;
  EXPECT_EQ(CountLines(tree, "      TOCI\n"), static_cast<size_t>(kEntries)) << tree;
  for (int i = 1; i <= kEntries; ++i) EXPECT_THAT(tree, ::testing::HasSubstr(EntryTitle(i))) << i;
}

}  // namespace
}  // namespace tagged_route
