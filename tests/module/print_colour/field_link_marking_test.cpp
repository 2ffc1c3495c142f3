// Link fields of the link-only marking: cross-reference fields become kind-4 links with a
// numbered marker at the start of their result.
#include "module/marking/field_link_marking.h"

#include "module/marking/numbered_hyperlinks.h"
#include "module/structmodel/hyperlink.h"
#include "tests/module/print_marking/print_marking_fixture.h"

namespace marking_test {
namespace {

namespace build = standins::document::build;

// These tests run the field-link marking over one small document and check both the link records
// and the text Word then shows. The document holds a PAGEREF to an existing bookmark, a DATE field
// and a PAGEREF to a bookmark that is not there, with a page break that puts the target on page 2.
// Each test opens it, takes the context from PrintPrep and runs a marking that appends to
// prep.hyperlinks. A field adds a record only when the option is on and its bookmark exists on a
// page inside the range.
DocxBuilder ReferencedBookmark() {
  DocxBuilder builder;
  builder.Paragraph("See page ", build::Field(" PAGEREF target \\h ", "2"), " for it.")
      .Paragraph("Dated ", build::Field(" DATE ", "today"))
      .Paragraph("Missing ", build::Field(" PAGEREF gone \\h ", "9"))
      .Paragraph(build::PageBreak())
      .Paragraph(build::Bookmarked("target", "Target text"));
  return builder;
}

class FieldLinkMarkingTest : public PrintMarkingTest {};

TEST_F(FieldLinkMarkingTest, AReferenceFieldBecomesANumberedLinkToItsBookmarksPage) {
  request->settings.bookmarkOptionA = 1;
  Open(ReferencedBookmark());
  vlmx::DocPrepContext& prep = PrintPrep();
  // The entry put in beforehand pushes the field's record to index 1, and its marker [1H] carries
  // that same number.
  prep.hyperlinks.push_back(std::make_unique<vlmx::CHyperlink>(false));
  vlmx::MarkFieldLinks(prep);

  ASSERT_EQ(prep.hyperlinks.size(), 2u) << "the date and the deleted bookmark give none";
  const vlmx::CHyperlink& link = *prep.hyperlinks[1];
  EXPECT_EQ(link.m_linkKind, vlmx::link_kind::CrossReference);
  // The destination page counts from zero, so the bookmark on page 2 gives 1, while m_secondText
  // holds "2".
  EXPECT_EQ(link.m_destinationPage, 1);
  EXPECT_EQ(link.m_secondText, u"2");
  EXPECT_TRUE(link.m_targetText.empty());
  const std::u16string shown = WithoutFieldMarks(Shown());
  EXPECT_NE(shown.find(u"See page [1H]"), std::u16string::npos) << std::string(shown.begin(), shown.end());
}

TEST_F(FieldLinkMarkingTest, APageRangeOrTheOptionOffRecordsNothing) {
  Open(ReferencedBookmark());
  vlmx::DocPrepContext& prep = PrintPrep();
  vlmx::MarkFieldLinks(prep);
  EXPECT_TRUE(prep.hyperlinks.empty());

  request->settings.bookmarkOptionA = 1;
  // The PAGEREF field itself stands on page 1, inside this range. It still gives no link, because
  // the page of its bookmark decides.
  request->settings.firstPage = 1;
  request->settings.lastPage = 1;
  vlmx::MarkFieldLinks(prep);
  EXPECT_TRUE(prep.hyperlinks.empty()) << "the bookmark lies on page 2";
}

TEST_F(FieldLinkMarkingTest, TheLinkOnlyMarkingRunsTheFieldLinksAfterTheHyperlinks) {
  request->settings.bookmarkOptionA = 1;
  request->settings.bookmarkOptionB = 1;
  Open(DocxBuilder(ReferencedBookmark()).Paragraph(build::Hyperlink("https://example.org/", "site")));
  vlmx::DocPrepContext& prep = PrintPrep();
  // Only MarkHyperlinks is called here, so the field link at index 1 shows that it runs the field
  // links itself. The web link comes last in the document yet takes index 0.
  vlmx::MarkHyperlinks(prep);
  ASSERT_EQ(prep.hyperlinks.size(), 2u);
  EXPECT_EQ(prep.hyperlinks[0]->m_targetText, u"https://example.org/");
  EXPECT_EQ(prep.hyperlinks[1]->m_linkKind, vlmx::link_kind::CrossReference);
}

}  // namespace
}  // namespace marking_test
