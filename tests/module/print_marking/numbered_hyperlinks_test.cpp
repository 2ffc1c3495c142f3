// The link-only marking (tagging off): numbered "<n>H" markers and their link elements.
#include <gtest/gtest.h>

#include "module/marking/numbered_hyperlinks.h"
#include "module/marking/print_preparation.h"
#include "module/structmodel/hyperlink.h"
#include "print_marking_fixture.h"

namespace marking_test {
namespace {

namespace build = standins::document::build;

// Exercises the marking that writes a number before each link and keeps one record per link in the
// context's hyperlinks. One test goes through the whole print preparation, which makes the context
// itself, while the other builds a context and calls the marking step directly. The number in a
// marker is the index of its record, so text and table have to stay in the same order.
DocxBuilder NumberedLinks() {
  DocxBuilder builder;
  builder.Paragraph("Visit ", build::Hyperlink("https://example.org/", "the site"), ".")
      .Paragraph("Go to ", build::LinkToBookmark("target", "the target"), ".")
      .Paragraph(build::Bookmarked("target", "Target text"));
  return builder;
}

TEST_F(PrintMarkingTest, WithTaggingOffNumbersEachLinkInMarkerOrder) {
  request->settings.tagging = 0;
  request->settings.bookmarkOptionB = 1;
  Open(NumberedLinks());
  vlmx::PrepareDocumentBeforePrint(*request);
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
  // The context exists only once the preparation has run, so the reference is taken after the
  // call.
  const vlmx::DocPrepContext& prep = *request->docPrep;
  ASSERT_EQ(prep.hyperlinks.size(), 2u);
  EXPECT_EQ(prep.hyperlinks[0]->m_targetText, u"https://example.org/");
  EXPECT_EQ(prep.hyperlinks[0]->m_isExternal, 1);
  EXPECT_EQ(prep.hyperlinks[0]->m_secondText, u"the site");
  EXPECT_EQ(prep.hyperlinks[1]->m_targetText, u"target");
  EXPECT_EQ(prep.hyperlinks[1]->m_isExternal, 0);
  EXPECT_EQ(prep.hyperlinks[1]->m_destinationPage, 0);
  const std::u16string shown = WithoutFieldMarks(Shown());
  // Unlike the run markers of the tagging route, this marker stands only before the link text,
  // with the full stop following directly.
  EXPECT_NE(shown.find(u"[0H]the site."), std::u16string::npos) << std::string(shown.begin(), shown.end());
  EXPECT_NE(shown.find(u"[1H]the target."), std::u16string::npos);
  EXPECT_TRUE(application.ScreenUpdating());
}

TEST_F(PrintMarkingTest, ALinkToABookmarkInsideThePageRangeIsKept) {
  request->settings.bookmarkOptionB = 1;
  // The range counts pages from 1 and the record from 0: the bookmark on page 1 lies within 1 to 1
  // and is stored as page 0.
  request->settings.firstPage = 1;
  request->settings.lastPage = 1;
  Open(NumberedLinks());
  vlmx::DocPrepContext& prep = PrintPrep();
  vlmx::MarkHyperlinks(prep);
  ASSERT_EQ(prep.hyperlinks.size(), 2u) << "the bookmark's own page lies in the range";
  EXPECT_EQ(prep.hyperlinks[1]->m_destinationPage, 0);
}

}  // namespace
}  // namespace marking_test
