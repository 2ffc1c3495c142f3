// The print route's hyperlink marking: "H" markers around admitted links and their records.
#include <gtest/gtest.h>

#include "module/marking/hyperlink_runs.h"
#include "module/marking/zero_width_pass.h"
#include "module/structmodel/hyperlink.h"
#include "print_marking_fixture.h"

namespace marking_test {
namespace {

namespace build = standins::document::build;

// Marks the hyperlinks of a small document and checks both the text shown afterwards and the
// records left in the context's typedLinks. Two tests call the marking step directly on the
// document's content, and the third reaches it through the whole zero-width pass. The settings are
// filled in before the marking runs, since they decide which links are admitted. This builder
// supplies one web link in paragraph 0 and one bookmark link in paragraph 1, whose destination is
// paragraph 2.
DocxBuilder WebAndInternalLinks() {
  DocxBuilder builder;
  builder.Paragraph("Visit ", build::Hyperlink("https://example.org/", "the site"), ".")
      .Paragraph("Go to ", build::LinkToBookmark("target", "the target"), ".")
      .Paragraph(build::Bookmarked("target", "Target text"));
  return builder;
}

// One combination of the two settings with the markers it should produce; web goes to
// bookmarkOptionB and internal to bookmarkOptionA.
struct LinkOptions {
  int32_t web;
  int32_t internal;
  bool webMarked;
  bool internalMarked;
};

TEST_F(PrintMarkingTest, MarksTheLinksThatTheOptionsAdmit) {
  const LinkOptions cases[] = {
      {1, 1, true, true}, {1, 0, true, false}, {0, 1, false, true}, {0, 0, false, false}};
  for (const LinkOptions& c : cases) {
    request->settings.bookmarkOptionB = c.web;
    request->settings.bookmarkOptionA = c.internal;
    Open(WebAndInternalLinks());
    vlmx::DocPrepContext& prep = PrintPrep();
    vlmx::MarkHyperlinkRuns(prep, document.Content(), -1);
    // The field characters would otherwise stand between the marker and the link text and defeat
    // the searches below.
    const std::u16string shown = WithoutFieldMarks(Shown());
    EXPECT_EQ(shown.find(u"[H]the site[H].") != std::u16string::npos, c.webMarked) << c.web << c.internal;
    EXPECT_EQ(shown.find(u"[H]the target[H].") != std::u16string::npos, c.internalMarked)
        << c.web << c.internal;
    // Each admitted link leaves one record, so the pair 1, 0 gives 1 + 0 = 1 and the pair 1, 1
    // gives 2.
    EXPECT_EQ(prep.typedLinks.size(), size_t{c.webMarked} + size_t{c.internalMarked});
    // Drops the typed markers, so the next combination opens an unmarked document.
    document.Close(word::WdSaveOptions::DoNotSave);
  }
}

TEST_F(PrintMarkingTest, RecordsTheTargetAndParagraphOfEachLink) {
  request->settings.bookmarkOptionA = 1;
  request->settings.bookmarkOptionB = 1;
  Open(WebAndInternalLinks());
  vlmx::DocPrepContext& prep = PrintPrep();
  vlmx::MarkHyperlinkRuns(prep, document.Content(), -1);
  // The records are indexed below, so a wrong count has to end the test first.
  ASSERT_EQ(prep.typedLinks.size(), 2u);
  const vlmx::CHyperlink& web = *prep.typedLinks[0];
  EXPECT_EQ(web.m_targetText, u"https://example.org/");
  EXPECT_EQ(web.m_isExternal, 1);
  // Paragraphs count from 0, and story type 1 is Word's main text story.
  EXPECT_EQ(web.m_paragraphIndex, 0);
  EXPECT_EQ(web.m_storyType, 1);
  const vlmx::CHyperlink& internal = *prep.typedLinks[1];
  EXPECT_EQ(internal.m_targetText, u"target");
  EXPECT_EQ(internal.m_isExternal, 0);
  EXPECT_EQ(internal.m_paragraphIndex, 1);
  EXPECT_EQ(internal.m_destinationPage, 0) << "the bookmark's page";
}

TEST_F(PrintMarkingTest, TheZeroWidthPassMarksEachMainTextLinkOnceBesideATextBox) {
  request->settings.bookmarkOptionB = 1;
  DocxBuilder builder;
  builder.Paragraph("Intro ", build::TextBox("boxed text"))
      .Paragraph("Visit ", build::Hyperlink("https://example.org/", "the site"), ".");
  Open(builder);
  vlmx::DocPrepContext& prep = PrintPrep();
  vlmx::AddZWChars(prep);
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
  ASSERT_EQ(prep.typedLinks.size(), 1u);
  // The text box is anchored in paragraph 0, and its own paragraph does not shift the link's
  // index.
  EXPECT_EQ(prep.typedLinks[0]->m_paragraphIndex, 1);
  EXPECT_NE(WithoutFieldMarks(Shown()).find(u"[H]the site[H]."), std::u16string::npos);
}

}  // namespace
}  // namespace marking_test
