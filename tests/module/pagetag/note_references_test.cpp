// Note references: a "F" marker opens a "Link" over the reference mark and makes the link-area
// record that the post-print pass turns into the link's annotation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "module/media/media_record_store.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/pagetag/engine_page_tagging.h"

namespace pagetag_test {
namespace {

namespace build = standins::document::build;

build::Fragment Marker(const std::string& code) { return build::InFont("DOVovadA", code); }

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
  EXPECT_THAT(conversion.Tree(), ::testing::StartsWith("Sect\n"
                                                       "  P \"Text goes on.\"\n"
                                                       "    Link \"1\"\n"
                                                       "  Footnote\n"));
  EXPECT_EQ(conversion.KidSequence(conversion.FindElement("P")), "MC Link MC");
  const vlmx::MediaAnnotParams* area = conversion.sources.records.FirstOnPage(0);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->kind, vlmx::MediaRecordKind::InternalLink);
  EXPECT_EQ(area->id, -1);
  EXPECT_TRUE(area->placed);
  EXPECT_EQ(area->destinationPage, 0);
  ASSERT_NE(area->destinationBox, nullptr);
  EXPECT_EQ((*area->destinationBox)[2], 300.0f);
  EXPECT_EQ(area->engineElement, conversion.FindElement("Link"));
  // The area lies over the mark, top-down, inside the page.
  EXPECT_LT(area->box[0], area->box[2]);
  EXPECT_LT(area->box[1], area->box[3]);
  EXPECT_GT(area->box[1], 0.0f);
  EXPECT_LT(area->box[3], area->pageHeight);
  EXPECT_EQ(area->next, nullptr);
  EXPECT_EQ(conversion.MarkerRunsLeft(), 0);
}

TEST(NoteReferences, ANumberThatNamesNoNoteLinkOpensNothing) {
  TaggedConversion conversion;
  const std::string docx =
      build::DocxBuilder().Paragraph("Text", Marker("4F"), build::Footnote("Note.")).Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  EXPECT_EQ(conversion.FindElement("Link"), pdf::Element());
  EXPECT_EQ(conversion.sources.records.FirstOnPage(0), nullptr);
}

TEST(NoteReferences, ANoteOutsideTheConvertedPagesGetsNoLink) {
  TaggedConversion conversion;
  conversion.context.settings.firstPage = 1;
  conversion.context.settings.lastPage = 1;
  conversion.sources.noteLinks = {FootnoteLink(3, u"1")};
  const std::string docx =
      build::DocxBuilder().Paragraph("Text", Marker("0F"), build::Footnote("Note.")).Bytes();
  ASSERT_TRUE(conversion.Convert(docx));
  EXPECT_EQ(conversion.FindElement("Link"), pdf::Element());
  EXPECT_EQ(conversion.sources.records.FirstOnPage(0), nullptr);
}

}  // namespace
}  // namespace pagetag_test
