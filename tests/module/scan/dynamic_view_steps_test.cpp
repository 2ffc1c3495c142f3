// The scan steps that run while the dynamic view is built, through the Word stand-in.
#include <gtest/gtest.h>

#include "module/capture/bookmark_positions.h"
#include "module/capture/character_counts.h"
#include "module/capture/cross_references.h"
#include "module/capture/header_footer_detection.h"
#include "module/capture/heading_font_sizes.h"
#include "module/capture/word_scan.h"
#include "module/logging/process_cache.h"
#include "platform/win/scoped_user_profile.h"
#include "tests/module/scan/scan_fixture.h"

namespace scan_test {
namespace {

using standins::document::build::Bookmarked;
using standins::document::build::Field;
using standins::document::build::Hyperlink;
using standins::document::build::LineBreak;
using standins::document::build::PageBreak;
using standins::document::build::Tab;

// Only paragraphs with at least one mark get an entry, so P3 is missing from both maps. The fourth
// paragraph has a tab but no locator to file it under, so its count is dropped.
TEST_F(ScanTest, CountsLineBreaksAndTabsPerLocator) {
  Open(DocxBuilder()
           .Paragraph("a", LineBreak(), "b", LineBreak(), "c", LineBreak(), "d")
           .Paragraph("x", Tab(), "y", LineBreak(), "z")
           .Paragraph("no marks")
           .Paragraph("lost", Tab()));
  // Open has given this paragraph the locator P4; it has to be removed before the steps run.
  document.Paragraphs().Item(4).SetID(u"");
  // The constructor's own scan stops after the shapes, so both maps are still empty and the
  // explicit calls below do all the counting.
  const auto context = NewContext();
  EXPECT_EQ(vlmx::FindManualLineBreaks(*context), com::S_OK);
  EXPECT_EQ(vlmx::FindTabCharacters(*context), com::S_OK);
  EXPECT_EQ(context->m_lineBreaks, (vlmx::LocatorCounts{{"P1", 3}, {"P2", 1}}));
  EXPECT_EQ(context->m_tabs, (vlmx::LocatorCounts{{"P2", 1}}));
}

// Counts are added up under the locator, not kept per paragraph: one tab in each of two paragraphs
// called P1 gives 2.
TEST_F(ScanTest, ParagraphsSharingALocatorShareOneCount) {
  Open(DocxBuilder().Paragraph("a", Tab(), "b").Paragraph("c", Tab(), "d"));
  document.Paragraphs().Item(2).SetID(u"P1");
  const auto context = NewContext();
  EXPECT_EQ(vlmx::FindTabCharacters(*context), com::S_OK);
  EXPECT_EQ(context->m_tabs, (vlmx::LocatorCounts{{"P1", 2}}));
}

TEST(HeadingStyleKeyTest, ShortensTheStyleName) {
  EXPECT_EQ(vlmx::HeadingStyleKey("Heading 1"), "H1");
  EXPECT_EQ(vlmx::HeadingStyleKey("Heading 6"), "H6");
}

// All six heading styles are reported, although the document uses only the first. The sizes come
// from the styles and not from paragraphs.
TEST_F(ScanTest, HandsTheHeadingStyleSizesToTheDetectorInOrder) {
  Open(DocxBuilder().Heading(1, "One"));
  const auto context = NewContext();
  std::vector<std::pair<std::string, double>> sizes;
  vlmx::CollectHeadingFontSizes(*context,
                                [&](std::string key, double size) { sizes.emplace_back(key, size); });
  // An assertion, since the checks below index into the vector and must not run on a shorter one.
  ASSERT_EQ(sizes.size(), 6u);
  EXPECT_EQ(sizes[0].first, "H1");
  EXPECT_EQ(sizes[1],
            (std::pair<std::string, double>{"H2", document.Styles().Item(u"Heading 2").Font().Size()}));
  EXPECT_EQ(sizes[5].first, "H6");
}

// One document serves all the tests. P1 holds the bookmark "target", P2 refers to it twice, P3
// refers to a bookmark that does not exist, P4 has two web links, P5 is a heading with a contents
// bookmark, and P6 is the contents entry that leads to it.
class CrossReferencesTest : public ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    // With this option at 0 CollectCrossReferences records nothing, so it is switched on for the
    // whole fixture.
    conversion.settings.bookmarkOptionA = 1;
    Open(DocxBuilder()
             .Paragraph(Bookmarked("target", "Target text"))
             .Paragraph("See ", Field(" REF target \\h ", "Target text"), " and ",
                        Field(" PAGEREF target \\h ", "1"))
             .Paragraph("Gone ", Field(" REF missing \\h ", "Error"))
             .Paragraph("Web ", Hyperlink("https://example.com/", "site"), " and ",
                        Hyperlink("https://example.org/", "other"))
             .Paragraph(Bookmarked("_Toc100", "Heading text"))
             .Paragraph(Field(" HYPERLINK \\l \"_Toc100\" ", "Entry"), " ",
                        Field(" PAGEREF _TOC100 \\h ", "1")));
  }
};

// The reference to the missing bookmark in P3 leaves no entry and does not make the step fail. All
// entries are on one page, and the map is keyed by page number from 1.
TEST_F(CrossReferencesTest, RecordsTargetsPositionsAndContentsEntries) {
  const auto context = NewContext();
  EXPECT_EQ(vlmx::CollectCrossReferences(*context), com::S_OK);
  EXPECT_TRUE(context->m_crossRefMap.contains(u"P1"));
  EXPECT_TRUE(context->m_crossRefMap.contains(u"P5"));
  EXPECT_TRUE(context->m_crossRefMap.contains(u"P6"));
  ASSERT_EQ(context->m_mapXRefEntriesByPage.size(), 1u);
  const std::vector<vlmx::XRefEntry>& entries = context->m_mapXRefEntriesByPage.at(1);
  // REF and PAGEREF to "target", and the contents entry; the entry's own PAGEREF is skipped,
  // its bookmark name differing only in case.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].targetLocator, u"P1");
  EXPECT_EQ(entries[2].targetLocator, u"P5");
  // The contents entry is also filed under its own paragraph, so P6 leads to P5 without a search
  // through the page entries.
  EXPECT_EQ(context->m_crossRefTargets.at(u"P6"), u"P5");
  EXPECT_EQ(context->m_vecTocEntryLocators, std::vector<std::u16string>{u"P6"});
}

// A marker key is the paragraph locator, "#h" and the number of the link within that paragraph.
// The display length of 4 is that of the text "site", not of the link target.
TEST_F(CrossReferencesTest, GivesHyperlinksInTextTheirMarkerKeys) {
  const auto context = NewContext();
  vlmx::CollectCrossReferences(*context);
  ASSERT_TRUE(context->m_mapHyperlinkMarkers.contains("P4#h1"));
  ASSERT_TRUE(context->m_mapHyperlinkMarkers.contains("P4#h2"));
  const vlmx::HyperlinkMarkerInfo& first = context->m_mapHyperlinkMarkers.at("P4#h1");
  EXPECT_EQ(first.type, 0);
  EXPECT_EQ(first.displayLength, 4);
  EXPECT_LT(first.start, first.end);
}

TEST_F(CrossReferencesTest, RecordsNothingWithTheLinkOptionOff) {
  // Undoes the setting from SetUp. The step still returns S_OK: an option that is off is not an
  // error.
  conversion.settings.bookmarkOptionA = 0;
  const auto context = NewContext();
  EXPECT_EQ(vlmx::CollectCrossReferences(*context), com::S_OK);
  EXPECT_TRUE(context->m_crossRefMap.empty());
  EXPECT_TRUE(context->m_mapHyperlinkMarkers.empty());
}

// The first HYPERLINK field shows no text and gives no entry, but it must still be counted;
// otherwise the fields and hyperlinks would no longer pair up by position. The REF field after the
// page break goes under page 2, although its target is on page 1: the page is that of the
// reference.
TEST_F(ScanTest, CrossReferencesAreGroupedByPageAndEmptyHyperlinksStillCount) {
  conversion.settings.bookmarkOptionA = 1;
  Open(DocxBuilder()
           .Paragraph(Bookmarked("one", "First target"))
           .Paragraph(Field(" HYPERLINK \\l \"one\" ", ""), Field(" HYPERLINK \\l \"two\" ", "to two"))
           .Paragraph(PageBreak(), Bookmarked("two", "Second target"), " ", Field(" REF one \\h ", "First")));
  const auto context = NewContext();
  EXPECT_EQ(vlmx::CollectCrossReferences(*context), com::S_OK);
  ASSERT_EQ(context->m_mapXRefEntriesByPage.size(), 2u);
  // The second HYPERLINK field is paired with the second hyperlink, so it leads to "two".
  ASSERT_EQ(context->m_mapXRefEntriesByPage.at(1).size(), 1u);
  EXPECT_EQ(context->m_mapXRefEntriesByPage.at(1)[0].targetLocator, u"P3");
  ASSERT_EQ(context->m_mapXRefEntriesByPage.at(2).size(), 1u);
  EXPECT_EQ(context->m_mapXRefEntriesByPage.at(2)[0].targetLocator, u"P1");
}

// An unquoted name ends at the next space or at the end of the code, while a quoted one may
// contain spaces. A code that is not a reference, such as seq, gives an empty name.
TEST(BookmarkNameTest, ReadsTheNameOfReferenceFieldCodes) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u" pageref _toc123456 \\h ", u"_toc123456"},
      {u" pageref \"my mark\" \\h ", u"my mark"},
      {u" ref _ref98765 \\h ", u"_ref98765"},
      {u" ref _ref98765", u"_ref98765"},
      {u" seq figure ", u""},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(vlmx::BookmarkNameOfFieldCode(code), name);
}

// The map is keyed by locator, so two bookmarks in P2 leave one record. The bookmark "single"
// covers just one character and gets no second position, which shows as -1 in both coordinates.
TEST_F(ScanTest, RecordsBookmarksByTheLocatorOfTheirFirstParagraph) {
  Open(DocxBuilder()
           .Paragraph("intro")
           .Paragraph(Bookmarked("first", "ab"), " ", Bookmarked("second", "cd"))
           .Paragraph(Bookmarked("single", "x")));
  const auto context = NewContext();
  vlmx::BookmarkPositionMap positions;
  EXPECT_EQ(vlmx::CollectBookmarks(document, true, positions), com::S_OK);
  ASSERT_EQ(positions.size(), 2u);
  const vlmx::BookmarkPosition& shared = positions.at(u"P2");
  EXPECT_EQ(shared.page, 1);
  EXPECT_EQ(shared.locator, u"P2");
  EXPECT_GT(shared.secondX, shared.x);  // the later bookmark "second" replaced "first"
  EXPECT_EQ(positions.at(u"P3").secondX, -1.0f);
  EXPECT_EQ(positions.at(u"P3").secondY, -1.0f);

  // With the second argument false the call succeeds without recording anything.
  vlmx::BookmarkPositionMap none;
  EXPECT_EQ(vlmx::CollectBookmarks(document, false, none), com::S_OK);
  EXPECT_TRUE(none.empty());
}

// The constructor's scan does this detection before it stops, so no step is called here. The
// result goes to two places: the context and the settings of the conversion request.
TEST_F(ScanTest, FindsHeadersAndAsksForTheListener) {
  Open(DocxBuilder().Paragraph("body").Header("running head"));
  const auto context = NewContext();
  EXPECT_EQ(context->m_hasHeadersFooters, 1);
  EXPECT_EQ(context->m_differentFirstPage, 0);
  EXPECT_EQ(conversion.settings.headerFooterPresent, 1);
  EXPECT_EQ(context->m_watermarkKind, vlmx::WatermarkKind::None);
}

TEST_F(ScanTest, HeadersAreNotLookedForWhenTheFlagIsOff) {
  // The profile has to stay in scope until the context is built, because the scan in its
  // constructor reads the flag.
  const win::ScopedUserProfile profile(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Orvel Pendrix\\QX\\FeatureState]\n"
      "\"isHeaderFooterEnabled\"=dword:00000000\n");
  // SetUp has already run, and a flag value cached before the profile was put in place would hide
  // the 0 set above.
  vlmx::ForgetProcessCaches();
  Open(DocxBuilder().Paragraph("body").Header("running head"));
  const auto context = NewContext();
  EXPECT_EQ(context->m_hasHeadersFooters, 0);
}

// The only test here that runs the whole scan instead of single steps. A step that ran twice would
// be seen in the counts, which would be 2 instead of 1.
TEST_F(ScanTest, TheDynamicViewScanRunsEveryStepOnce) {
  // Has to outlive the scan, since some of its steps open a host frame and need these tables.
  const HostTables host;
  conversion.settings.bookmarkOptionA = 1;
  Open(DocxBuilder()
           .Paragraph(Bookmarked("target", "Target"))
           .Paragraph("a", Tab(), "b", LineBreak(), "c", Field(" REF target \\h ", "Target"))
           .Heading(1, "Title")
           .Header("head")
           .Footer("foot"));
  const auto context = NewContext();
  // The constructor has left the scan stopped; without this call ScanWordDocument would return at
  // once.
  ResumeScanWithDynamicView(*context);
  EXPECT_EQ(vlmx::ScanWordDocument(*context), com::S_OK);
  // Looks at every report that the recorder holds, so that an error noted along the way fails the
  // test even when the scan itself returns S_OK.
  for (const com::ErrorReport& report : recorder.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  EXPECT_EQ(context->m_scanStopped, 0);
  EXPECT_EQ(context->m_lineBreaks, (vlmx::LocatorCounts{{"P2", 1}}));
  EXPECT_EQ(context->m_tabs, (vlmx::LocatorCounts{{"P2", 1}}));
  EXPECT_TRUE(context->m_crossRefMap.contains(u"P1"));
}

TEST_F(ScanTest, AStoppedScanDoesNothingMore) {
  Open(DocxBuilder().Paragraph("a", Tab(), "b"));
  const auto context = NewContext();
  // Makes sure that the stop really is in force, since an empty tab map would otherwise prove
  // nothing.
  ASSERT_EQ(context->m_scanStopped, 1);
  EXPECT_EQ(vlmx::ScanWordDocument(*context), com::S_OK);
  EXPECT_TRUE(context->m_tabs.empty());
}

}  // namespace
}  // namespace scan_test
