// The Word document's own bookmarks as bookmark records: the root, the body's bookmarks with
// their markers, and Word's ShowHidden setting put back.
#include <gtest/gtest.h>

#include "module/marking/marked_element.h"
#include "module/marking/word_bookmarks.h"
#include "print_marking_fixture.h"

namespace marking_test {
namespace {

namespace build = standins::document::build;

// Walks Word's bookmarks into the global element tables and checks the records, the markers typed
// into the text and the ShowHidden setting. The tables outlive a single test, so each test empties
// them before the walk. The result of the walk tells a complete run from a cancelled one. The
// header's bookmark is there to show that it gets no record.
DocxBuilder BodyAndHeaderBookmarks() {
  DocxBuilder builder;
  builder.Header(build::Bookmarked("inHeader", "Running head"))
      .Paragraph("Intro ", build::Bookmarked("first", "first mark"), ".")
      .Paragraph("Then ", build::Bookmarked("second", "second mark"), ".");
  return builder;
}

TEST_F(PrintMarkingTest, RecordsTheBodyBookmarksUnderARootAndMarksTheirPlaces) {
  request->settings.bookmarkOptionIndexed3 = 1;
  Open(BodyAndHeaderBookmarks());
  // Set to true beforehand, so that a walk which left the setting off would be noticed at the end.
  document.Bookmarks().SetShowHidden(true);
  vlmx::EmptyBookmarkTables();
  EXPECT_TRUE(vlmx::CollectWordBookmarks(PrintPrep(), Selection()));
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
  ASSERT_EQ(vlmx::SecondaryElementTable.size(), 3u) << "the root and the two body bookmarks";
  // Index 0 is a root that stands for no bookmark; its pagePlusOne is -1, and the bookmarks follow
  // from index 1 in text order.
  const vlmx::MarkedElement& root = *vlmx::SecondaryElementTable[0];
  EXPECT_EQ(root.kind, 1);
  EXPECT_EQ(root.pagePlusOne, -1);
  EXPECT_EQ(root.childCount, document.Bookmarks().Count());
  EXPECT_EQ(vlmx::SecondaryElementTable[1]->label->Str(), u"first");
  EXPECT_EQ(vlmx::SecondaryElementTable[2]->label->Str(), u"second");
  EXPECT_EQ(vlmx::SecondaryElementTable[2]->kind, 2);
  const std::u16string shown = Shown();
  const size_t primary = vlmx::PrimaryElementTable.size();
  // The number in the marker continues from the primary table: with that table empty the first
  // bookmark shows 1B, with two entries 3B. Adding to the character 0 gives a digit only while the
  // primary table has at most eight entries.
  const std::u16string firstMarker = u"[" + std::u16string(1, char16_t(u'0' + primary + 1)) + u"B]first mark";
  EXPECT_NE(shown.find(firstMarker), std::u16string::npos) << std::string(shown.begin(), shown.end());
  EXPECT_TRUE(document.Bookmarks().ShowHidden()) << "put back after the walk";
}

TEST_F(PrintMarkingTest, ACancelEndsTheWalkAfterTheCurrentBookmarkAndShowsHiddenOnesAgain) {
  Open(BodyAndHeaderBookmarks());
  document.Bookmarks().SetShowHidden(true);
  status->SetCancelled(true);
  vlmx::EmptyBookmarkTables();
  EXPECT_FALSE(vlmx::CollectWordBookmarks(PrintPrep(), Selection()));
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Cancelled);
  // The root and the first bookmark: the cancel is noticed after a bookmark is done, so its record
  // stays.
  EXPECT_EQ(vlmx::SecondaryElementTable.size(), 2u);
  EXPECT_TRUE(document.Bookmarks().ShowHidden());
}

}  // namespace
}  // namespace marking_test
