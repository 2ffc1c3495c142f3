// Style bookmarks: one record per paragraph of a listed style, its marker typed where the
// destination waits for the printed page, or its destination read from Word's layout.
#include <gtest/gtest.h>

#include "marking_fixture.h"
#include "module/marking/marked_element.h"
#include "module/marking/paragraph_bookmarks.h"
#include "module/marking/selection_position.h"
#include "module/marking/style_bookmark_markers.h"
#include "platform/com/dispatch_object.h"
#include "platform/com/member_binding.h"

namespace marking_test {
namespace {

/// The add-in's bookmark style list: a list of names, each flagged or not, with a level.
class BookmarkStyles : public com::DispatchObject<BookmarkStyles, addin::IAddinStyleOptions> {
 public:
  struct Entry {
    std::u16string name;
    bool flag;
    int32_t level;
  };
  // The table describes the class and not one object, so it is built on the first call and shared
  // by later ones.
  static const com::MemberTable& Members() {
    using M = com::Member<BookmarkStyles>;
    static const com::MemberTable table(u"BookmarkStyles",
                                        {
                                            M::Method(u"NextStyle", 9, &BookmarkStyles::NextStyle),
                                            M::Method(u"StyleFlag", 7, &BookmarkStyles::StyleFlag),
                                            M::Get(u"StyleLevel", 6, &BookmarkStyles::StyleLevel),
                                        });
    return table;
  }
  // Works as a cursor: each call hands out the next name, and after the last one an empty string
  // marks the end. Nothing rewinds next_, so one object serves a single walk through the list.
  std::u16string NextStyle() { return next_ < entries.size() ? entries[next_++].name : std::u16string(); }
  bool StyleFlag(std::u16string name) { return Find(name).flag; }
  int32_t StyleLevel(std::u16string name) { return Find(name).level; }

  std::vector<Entry> entries;

 private:
  const Entry& Find(const std::u16string& name) const {
    for (const Entry& entry : entries)
      if (entry.name == name) return entry;
    // A name that isn't in the list raises a COM error instead of returning a default, so a lookup
    // with a wrong name can't pass unnoticed.
    throw com::Error(com::E_INVALIDARG, "no such style");
  }
  size_t next_ = 0;
};

class BookmarkTest : public MarkingTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first because request is used right after it.
    MarkingTest::SetUp();
    styles = com::Make<BookmarkStyles>();
    // The settings refer to the same object as styles, so a test can still fill in entries after
    // SetUp and the pass will see them.
    request->settings.styleOptions = com::Ptr<addin::IAddinStyleOptions>(styles.Get());
  }
  void TearDown() override {
    // The record tables are globals and would otherwise carry one test's records into the next.
    vlmx::EmptyBookmarkTables();
    MarkingTest::TearDown();
  }
  std::u16string Title(size_t i) const { return vlmx::PrimaryElementTable[i]->label->Str(); }

  com::Ptr<BookmarkStyles> styles;
};

// Two headings of different levels, each followed by body text that must get neither a record nor
// a marker.
DocxBuilder Headings() {
  DocxBuilder builder;
  builder.Heading(1, "Introduction").Paragraph("Body text.").Heading(2, "Details").Paragraph("More text.");
  return builder;
}

TEST_F(BookmarkTest, MakesARecordPerHeadingAndTypesItsNumberedMarker) {
  styles->entries = {{u"Heading 1", true, 1}, {u"Heading 2", true, 2}};
  Open(Headings());
  vlmx::MarkParagraphs(Prep(), false, true, -1);
  ASSERT_EQ(vlmx::PrimaryElementTable.size(), 2u);
  EXPECT_EQ(Title(0), u"Introduction");
  EXPECT_EQ(Title(1), u"Details");
  EXPECT_EQ(vlmx::PrimaryElementTable[1]->kind, 2);
  EXPECT_EQ(vlmx::PrimaryElementTable[0]->elementNumber, 0);
  EXPECT_GT(vlmx::PrimaryElementTable[0]->fontSize, 0.0f);
  // The number in a marker is the record's index in the table, counted from 0, so "Details" at
  // index 1 gets 1B.
  EXPECT_EQ(Shown(), u"[0B]Introduction\rBody text.\r[1B]Details\rMore text.\r");
  EXPECT_EQ(vlmx::FindMarkedElement(1), vlmx::PrimaryElementTable[1].get());
  // With two records the valid numbers are 0 and 1; the first one past the end gives null.
  EXPECT_EQ(vlmx::FindMarkedElement(2), nullptr);
}

TEST_F(BookmarkTest, ReadsTheDestinationFromWordWhenTheDocumentMayNotBeEdited) {
  styles->entries = {{u"Heading 1", true, 1}};
  // With this switch at 0 the pass may not type into the document. The record then gets -1 as its
  // element number, since no marker stands for it, and its page and box are filled in at once.
  request->settings.structurePassSwitch = 0;
  Open(Headings());
  vlmx::MarkParagraphs(Prep(), false, true, -1);
  ASSERT_EQ(vlmx::PrimaryElementTable.size(), 1u);
  const vlmx::MarkedElement& record = *vlmx::PrimaryElementTable[0];
  EXPECT_EQ(record.elementNumber, -1);
  EXPECT_EQ(record.pagePlusOne, 1);
  EXPECT_GT(record.box[1], 0);
  EXPECT_EQ(Shown().find(u'['), std::u16string::npos);
}

TEST_F(BookmarkTest, FlaggedStylesAreLeftAloneInModeZeroAndAnEarlierConversionsRecordsGo) {
  // This record stands for one left over from an earlier conversion. The pass has to empty both
  // tables even when it adds nothing itself.
  vlmx::SecondaryElementTable.push_back(std::make_unique<vlmx::MarkedElement>());
  styles->entries = {{u"Heading 1", true, 1}};
  Open(Headings());
  vlmx::MarkParagraphs(Prep(), false, false, 0);
  EXPECT_TRUE(vlmx::PrimaryElementTable.empty());
  EXPECT_TRUE(vlmx::SecondaryElementTable.empty());
}

TEST_F(BookmarkTest, ACancelAtTheFirstReportLeavesNoRecordAndNoMarker) {
  styles->entries = {{u"Heading 1", true, 1}};
  Open(Headings());
  status->SetCancelled(true);
  vlmx::MarkParagraphs(Prep(), false, true, -1);
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Cancelled);
  EXPECT_TRUE(vlmx::PrimaryElementTable.empty());
  EXPECT_EQ(Shown().find(u'['), std::u16string::npos);
}

TEST(SelectionPosition, RebasesOntoTheLetterPageAndShiftsByHalfTheRoomWithoutMargins) {
  struct Case {
    int32_t y, w;
    bool landscape, needsMap;
    vlmx::PageFrame frame;
    vlmx::DestinationBox box;
  };
  // With mapping, the page of 842 by 595 is fitted to 792 by 612. The height differs by 50, so 742
  // becomes 692; half of the 17 spare points in width, cut to a whole number, is 8, so the box
  // runs from 8 to 8 + 595 = 603. Without mapping the values pass through. Top and bottom are
  // equal in each case, as the destination is a line and not an area.
  const Case cases[] = {
      {720, 612, false, false, {}, {0, 720, 612, 720}},
      {742, 595, false, true, {842, 595, 72, 72, 72, 72}, {8, 692, 603, 692}},
      // No left or right margin: the text column is centred on the wider page.
      {742, 595, false, true, {842, 595, 0, 0, 72, 72}, {8, 692, 603, 692}},
  };
  for (const Case& c : cases) {
    const vlmx::DestinationBox box = vlmx::DestinationOf(c.y, c.w, c.landscape, c.needsMap, c.frame);
    EXPECT_EQ(box.left, c.box.left);
    EXPECT_EQ(box.top, c.box.top);
    EXPECT_EQ(box.right, c.box.right);
    EXPECT_EQ(box.bottom, c.box.bottom);
  }
}

TEST(SelectionPosition, TitlesLoseControlCharactersAndTabsBecomeSpaces) {
  EXPECT_EQ(vlmx::RemoveControlCharacters(u"1.\tIntroduction\r"), u"1. Introduction");
  // Tabs turn into spaces, yet a title made only of blanks comes out empty, so spaces at the ends
  // are dropped as well.
  EXPECT_EQ(vlmx::RemoveControlCharacters(u"  \t \r"), u"");
  // The marker text itself has no brackets; those in the other expectations are added when the
  // markers are shown.
  EXPECT_EQ(vlmx::BookmarkMarkerText(12), u"12B");
}

}  // namespace
}  // namespace marking_test
