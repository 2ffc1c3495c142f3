// The link pass of the printed pages: marker runs read and removed, link texts followed run by
// run, and the annotations and actions of complete links.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/mailmerge/merge_globals.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/hyperlink.h"
#include "module/tagging/print/link_actions.h"
#include "module/tagging/print/link_pass.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/print_page/print_page_fixture.h"

namespace print_page_test {
namespace {

namespace build = standins::document::build;
using vlmx::CallHost;

/// Marker runs are shown one character per show operator, in the marker font.
std::string Marker(const std::string& text) {
  // The marker font is selected once and stays in force for all the single characters that follow.
  std::string ops = "/F2 12 Tf ";
  for (const char c : text) ops += std::string("(") + c + ") Tj ";
  return ops;
}
// Selects its own font, so that pieces made by Marker and Text can be joined in any order.
std::string Text(const std::string& text) { return "/F1 12 Tf (" + text + ") Tj "; }
// The position is set once per line; each piece then starts where the one before it ended.
std::string Line(const std::string& ops) { return "BT 72 700 Td " + ops + "ET\n"; }

class LinkPassTest : public PrintPageTest {
 protected:
  void SetUp() override {
    PrintPageTest::SetUp();
    // The pass keeps state outside the fixture, so what an earlier test left pending could
    // otherwise reach this one.
    vlmx::ResetLinkPassState();
  }

  // Fills slot `index`, the number that a marker such as 12H names, after adding blank links up to
  // it: index 12 on an empty list makes 13 links. The returned reference outlives later growth of
  // the list, because each link is allocated on its own.
  vlmx::CHyperlink& Hyperlink(size_t index, std::u16string text, std::u16string target, bool external) {
    auto& links = request->docPrep->hyperlinks;
    while (links.size() <= index) links.push_back(std::make_unique<vlmx::CHyperlink>(false));
    vlmx::CHyperlink& link = *links[index];
    link.m_secondText = std::move(text);
    link.m_targetText = std::move(target);
    link.m_isExternal = external ? 1 : 0;
    return link;
  }
  // The counterpart for note links, which markers ending in F name. The slots hold the derived
  // type, but its base is enough to fill in the fields. The page is counted from 0.
  vlmx::CHyperlink& NoteLink(size_t index, std::u16string text, int32_t notePage) {
    auto& links = request->docPrep->noteLinks;
    while (links.size() <= index) links.push_back(std::make_unique<vlmx::CFootnoteEndnoteLink>(false));
    vlmx::CHyperlink& link = *links[index];
    link.m_secondText = std::move(text);
    link.m_linkKind = vlmx::link_kind::FootnoteReference;
    link.m_destinationPage = notePage;
    return link;
  }
  /// Width of annotation `index`'s rectangle.
  double RectWidth(int32_t index) {
    // The entry reads like "[72 712 80 700]", and the scan stops after the third number. If the
    // entry is missing the text is "-", nothing is read and the width is 0.
    const std::string rect = AnnotationEntry(index, "Rect");
    double left = 0, bottom = 0, right = 0;
    std::sscanf(rect.c_str(), "[%lf %lf %lf", &left, &bottom, &right);
    return right - left;
  }
};

TEST_F(LinkPassTest, WebLinkEndingInsideARunGetsAUriOverItsOwnCharacters) {
  Hyperlink(12, u"Click", u"https://example.com/a", true);
  AddPage(Line(Marker("12H") + Text("Click here")));
  vlmx::TagPageLinks(pageRecord);
  // The link text ends inside the run, so the run is split into single characters and the
  // annotation can end after the "k". The marker's own runs are gone.
  EXPECT_EQ(RunTexts(), (std::vector<std::string>{"C", "l", "i", "c", "k", " ", "h", "e", "r", "e"}));
  ASSERT_EQ(Annotations(), 1);
  EXPECT_EQ(AnnotationEntry(0, "Subtype"), "/Link");
  EXPECT_EQ(AnnotationEntry(0, "A/S"), "/URI");
  EXPECT_EQ(AnnotationEntry(0, "A/URI"), "(https://example.com/a)");
  // The widths of the five letters add up to 2.166 times the font size, which makes about 26 units
  // at 12 points.
  EXPECT_NEAR(RectWidth(0), 12 * 2.166, 0.5) << AnnotationEntry(0, "Rect");  // "Click", not the run
}

TEST_F(LinkPassTest, LinkTextOverSeveralRunsMakesOneAnnotationPerLine) {
  Hyperlink(0, u"Click here", u"mailto:a@b.c", true);
  AddPage(Line(Marker("0H") + Text("Click ") + Text("here") + Text(" after")));
  vlmx::TagPageLinks(pageRecord);
  // "Click " and "here" together are exactly the link text, so the link ends where a run ends and
  // no run has to be split.
  EXPECT_EQ(RunTexts(), (std::vector<std::string>{"Click ", "here", " after"}));
  ASSERT_EQ(Annotations(), 1);
  EXPECT_EQ(AnnotationEntry(0, "A/URI"), "(mailto:a@b.c)");
}

TEST_F(LinkPassTest, NoteReferenceSlightlyLongerThanItsTextIsTakenWhole) {
  NoteLink(0, u"iii", 1);
  AddPage(Line(Marker("0F") + Text("iii]") + Text(" text")));
  // The note's page must exist as a target. The blank page becomes page 1, while pageRecord stays
  // on page 0.
  AddBlankPage();
  vlmx::TagPageLinks(pageRecord);
  // The run has four characters against the three of the link text, yet it is not split as a
  // longer rest would be.
  EXPECT_EQ(RunTexts(), (std::vector<std::string>{"iii]", " text"}));
  ASSERT_EQ(Annotations(), 1);
  EXPECT_EQ(AnnotationEntry(0, "A/S"), "/GoTo");
  EXPECT_EQ(AnnotationTargetPage(0), 1);
}

TEST_F(LinkPassTest, BookmarkLinkLeadsToTheBookmarksPage) {
  // The page break puts the bookmark on the document's second page, which is page 1 counted from
  // 0. The link itself is given no page, only the bookmark's name.
  Open(DocxBuilder()
           .Paragraph("See there")
           .Paragraph(build::PageBreak(), build::Bookmarked("Target", "here")));
  Hyperlink(0, u"there", u"Target", false);
  AddPage(Line(Text("See ") + Marker("0H") + Text("there")));
  AddBlankPage();
  vlmx::TagPageLinks(pageRecord);
  ASSERT_EQ(Annotations(), 1);
  EXPECT_EQ(AnnotationTargetPage(0), 1);
}

TEST_F(LinkPassTest, LinkToAPageOutsideTheRangeLosesItsAnnotation) {
  request->settings.firstPage = 1;
  request->settings.lastPage = 1;
  // Page 3 is outside a range of 1 to 1 whether it is counted from 0 or from 1. The marker is
  // still taken off the page.
  Hyperlink(0, u"Intro", u"_Toc1", false).m_destinationPage = 3;
  AddPage(Line(Marker("0H") + Text("Intro")));
  vlmx::TagPageLinks(pageRecord);
  EXPECT_EQ(Annotations(), 0);
  EXPECT_EQ(RunTexts(), (std::vector<std::string>{"Intro"}));
}

TEST_F(LinkPassTest, EqualRectanglesOfAPageLinkGiveOneAnnotation) {
  AddPage(Line(Text("x")));
  AddBlankPage();
  vlmx::CHyperlink& link = Hyperlink(0, u"x", u"", false);
  link.m_destinationPage = 1;
  // The first two rectangles are equal and count once; the third lies lower on the page, which
  // leaves two annotations.
  link.m_rects = {{72, 712, 80, 700}, {72, 712, 80, 700}, {72, 690, 80, 680}};
  vlmx::FinishLink(pageRecord, link, u"");
  EXPECT_EQ(Annotations(), 2);
  // The list is emptied once the annotations are made, so a later use of the link does not make
  // them again.
  EXPECT_TRUE(link.m_rects.empty());
}

TEST_F(LinkPassTest, FileLinksLaunchTheFileUnlessAConformanceLevelIsSet) {
  request->settings.bookmarkOptionC = 1;
  // Z: is the root that the host knows.
  request->settings.outputPath = com::Bstr(u"Z:\\out\\report.pdf");
  Hyperlink(0, u"doc", u"Z:\\out\\notes.docx#Intro", true).m_hasFragment = 1;
  Hyperlink(1, u"doc", u"Z:\\out\\notes.docx", true);
  AddPage(Line(Marker("0H") + Text("doc")));
  vlmx::TagPageLinks(pageRecord);
  ASSERT_EQ(Annotations(), 1);
  EXPECT_EQ(AnnotationEntry(0, "A/S"), "/Launch");

  request->settings.conformance = 3;
  // AddPage moves the record to a new page, so the count below covers this page alone and not the
  // launch link before it.
  AddPage(Line(Marker("1H") + Text("doc")));
  vlmx::TagPageLinks(pageRecord);
  ASSERT_EQ(Annotations(), 1);
  // The annotation itself stays, but it has no action: the text "-" stands for a missing entry.
  EXPECT_EQ(AnnotationEntry(0, "A"), "-");
}

TEST_F(LinkPassTest, LettersOnlyMarkerIsDroppedAndPageMarkersCount) {
  Hyperlink(3, u"one", u"http://one", true);
  Hyperlink(4, u"two", u"http://two", true);
  AddPage(Line(Marker("X") + Marker("3H") + Text("one ") + Marker("R") + Marker("4H") + Text("two")));
  vlmx::TagPageLinks(pageRecord);
  // "one " is one character longer than its link text and is split into characters; "two" fits its
  // run and stays whole. None of the four markers leaves a run behind.
  EXPECT_EQ(RunTexts(), (std::vector<std::string>{"o", "n", "e", " ", "two"}));
  ASSERT_EQ(Annotations(), 2);
  EXPECT_EQ(AnnotationEntry(0, "A/URI"), "(http://one)");
  EXPECT_EQ(AnnotationEntry(1, "A/URI"), "(http://two)");
  EXPECT_EQ(vlmx::g_vRecordPageLengths, std::vector<int32_t>{-1});
}

TEST_F(LinkPassTest, TheWholePassTagsEveryPageAndWritesItBack) {
  Hyperlink(0, u"one", u"http://one", true);
  Hyperlink(1, u"two", u"http://two", true);
  AddPage(Line(Marker("0H") + Text("one")));
  AddPage(Line(Marker("1H") + Text("two")));
  // The fixture gives up its page before the whole pass runs. Emptying the handle keeps AddPage
  // and TearDown from releasing the page a second time.
  CallHost(pdf::DocModel::ReleasePage, pageRecord.m_page);
  pageRecord.m_page = {};
  vlmx::RunLinkPass(2);
  for (int32_t page = 0; page < 2; ++page) {
    // Each page is acquired afresh, so the checks see what was written to the document and not
    // content that the fixture still holds.
    pageRecord.m_page = CallHost(pdf::DocModel::AcquirePage, request->pdfDocument, page);
    pageRecord.m_pageContent = CallHost(pdf::PageEditContent::Acquire, pageRecord.m_page, 7, 0);
    EXPECT_EQ(Annotations(), 1) << page;
    EXPECT_EQ(RunTexts(), (std::vector<std::string>{page == 0 ? "one" : "two"}));
    CallHost(pdf::DocModel::ReleasePage, pageRecord.m_page);
    pageRecord.m_page = {};
  }
}

TEST_F(LinkPassTest, AMarkerLeftPendingByAnEarlierPassIsForgotten) {
  Hyperlink(7, u"late", u"http://late", true);
  // The page ends after the digit, so the marker is still waiting for its letter when the pass
  // returns.
  AddPage(Line(Text("a") + Marker("7")));
  vlmx::TagPageLinks(pageRecord);
  vlmx::ResetLinkPassState();
  // Without the reset, this H could complete the 7 of the page before and name link 7. Alone it
  // has no number, so it is removed and makes no link.
  AddPage(Line(Marker("H") + Text("late")));
  vlmx::TagPageLinks(pageRecord);
  EXPECT_EQ(Annotations(), 0);
  EXPECT_EQ(RunTexts(), (std::vector<std::string>{"late"}));
}

}  // namespace
}  // namespace print_page_test
