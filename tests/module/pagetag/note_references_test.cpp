// Note references: a "F" marker opens a "Link" over the reference mark and makes the link-area
// record that the post-print pass turns into the link's annotation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/pagetag/engine_page_tagging.h"

namespace pagetag_test {
namespace {

namespace build = standins::document::build;

// Sets a reference marker in front of a real footnote, converts the document and checks both the
// Link element around the mark and the area record made for it. Marker builds the run,
// FootnoteLink the description that the marker's number selects from the sources. Three outcomes
// are covered: a link is made, the number names no link, and the note lies outside the converted
// pages. The last two must leave neither an element nor an area.
build::Fragment Marker(const std::string& code) { return build::InFont("DOVovadA", code); }

// The page counts from zero. The box describes the note, the target of the link; the area over the
// reference mark is not given here but worked out during the conversion.
vlmx::NoteLinkView FootnoteLink(int32_t page, std::u16string mark) {
  vlmx::NoteLinkView link;
  link.kind = vlmx::NoteLinkKind::Footnote;
  link.notePage = page;
  link.noteBox = {72, 700, 300, 712};
  link.markText = std::move(mark);
  return link;
}

TEST(NoteReferences, AReferenceBecomesALinkOverItsMarkWithAPlacedLinkArea) {
  TaggedConversion conversion;
  conversion.sources.noteLinks = {FootnoteLink(0, u"1")};
  const std::string docx =
      build::DocxBuilder().Paragraph("Text", Marker("0F"), build::Footnote("The note."), " goes on.").Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  // Only the start of the tree is compared, so the test does not depend on what the Footnote
  // element holds below it. The mark "1" is generated by the footnote and is not typed in the
  // paragraph.
  EXPECT_THAT(conversion.Tree(), ::testing::StartsWith("Sect\n"
                                                       "  P \"Text goes on.\"\n"
                                                       "    Link \"1\"\n"
                                                       "  Footnote\n"));
  EXPECT_EQ(conversion.KidSequence(conversion.FindElement("P")), "MC Link MC");
  ASSERT_EQ(conversion.sources.areas.size(), 1u);
  const TestRunSources::Area& area = conversion.sources.areas[0];
  EXPECT_EQ(area.pages, std::vector<int32_t>{0});
  EXPECT_EQ(area.link.targetPage, 0);
  // The third value of the note's box {72, 700, 300, 712}, which shows that the box reached the
  // area record.
  EXPECT_EQ(area.link.targetBox[2], 300.0f);
  EXPECT_EQ(area.element, conversion.FindElement("Link"));
  // The area lies over the mark, top-down, inside the page.
  const vlmx::TopDownBox& box = area.link.area;
  EXPECT_LT(box[0], box[2]);
  EXPECT_LT(box[1], box[3]);
  // The bounds are strict, so an area that touches the top or bottom edge of the page would fail
  // too.
  EXPECT_GT(box[1], 0.0f);
  EXPECT_LT(box[3], area.link.pageHeight);
  EXPECT_EQ(conversion.MarkerRunsLeft(), 0);
}

// No note links are given, so the 4 in "4F" points past the end of an empty list and must be
// ignored. The footnote itself is still there.
TEST(NoteReferences, ANumberThatNamesNoNoteLinkOpensNothing) {
  TaggedConversion conversion;
  const std::string docx =
      build::DocxBuilder().Paragraph("Text", Marker("4F"), build::Footnote("Note.")).Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  // A default element is what FindElement gives when nothing matches.
  EXPECT_EQ(conversion.FindElement("Link"), pdf::Element());
  EXPECT_TRUE(conversion.sources.areas.empty());
}

TEST(NoteReferences, ANoteOutsideTheConvertedPagesGetsNoLink) {
  TaggedConversion conversion;
  conversion.context.settings.firstPage = 1;
  conversion.context.settings.lastPage = 1;
  // The number 0 does name a link here, so the page range alone keeps it from opening: the range
  // is just page 1 and the note is on page 3.
  conversion.sources.noteLinks = {FootnoteLink(3, u"1")};
  const std::string docx =
      build::DocxBuilder().Paragraph("Text", Marker("0F"), build::Footnote("Note.")).Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  EXPECT_EQ(conversion.FindElement("Link"), pdf::Element());
  EXPECT_TRUE(conversion.sources.areas.empty());
}

}  // namespace
}  // namespace pagetag_test
