// Media records found by id, the shape text walk, and the media scan's pages and marks.
#include <gtest/gtest.h>

#include "marking_fixture.h"
#include "module/marking/media_marking.h"
#include "module/marking/media_records.h"
#include "module/marking/shape_walk.h"
#include "module/tagging/tagging_globals.h"

namespace marking_test {
namespace {

namespace build = standins::document::build;

// The search is bounded by mediaCount, not by the length of mediaList. With ids 3, 7 and 12 stored
// and the count at 3, each is found; lowering the count to 2 hides 12 although its record is still
// in the list.
TEST(MediaRecords, AreFoundByIdAmongTheCountedRecordsOnly) {
  vlmx::DocPrepContext prep(true);
  EXPECT_EQ(prep.FindMediaObject(3), nullptr) << "empty list";
  for (const int32_t id : {3, 7, 12})
    prep.mediaList.push_back(std::make_unique<vlmx::MediaAnnotParams>(id, false));
  prep.mediaCount = 3;
  for (const int32_t id : {3, 7, 12}) {
    ASSERT_NE(prep.FindMediaObject(id), nullptr);
    EXPECT_EQ(prep.FindMediaObject(id)->id, id);
  }
  // These misses cover each position: 0 and 1 lie below the stored ids, 8 between two of them and
  // 13 above the last.
  for (const int32_t id : {0, 1, 8, 13}) EXPECT_EQ(prep.FindMediaObject(id), nullptr) << id;
  prep.mediaCount = 2;
  EXPECT_EQ(prep.FindMediaObject(12), nullptr) << "past the count";
  EXPECT_EQ(vlmx::MediaMarker(5), u"{5}:");
}

TEST_F(MarkingTest, ShapeWalkGivesTheTextOfEachTextBoxThenNothing) {
  DocxBuilder builder;
  builder.Paragraph("Before ", build::TextBox("Boxed text"), " after.")
      .Paragraph(build::FloatingPicture("A picture"))
      .Paragraph("Second ", build::TextBox("More boxed"), ".");
  Open(builder);
  std::vector<std::u16string> texts;
  // Passing true starts a new walk and false continues it, until a null range ends the loop. The
  // walk's state is global, and its index must be back at -1 afterwards.
  for (word::Range text = vlmx::FindNextShape(document, true); text;
       text = vlmx::FindNextShape(document, false))
    texts.push_back(text.Text());
  // The paragraph that holds only a floating picture adds no entry, and each text ends with the
  // box's own paragraph mark.
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"Boxed text\r", u"More boxed\r"}));
  EXPECT_EQ(vlmx::g_nShapeWalkIndex, -1);
}

// Document.ComputeStatistics, which the anchor-page test asks and Word's stand-in lacks, ends the
// scan there, as any Word error does; the alternative texts stay untouched.
TEST_F(MarkingTest, MediaScanMarksNoObjectWithoutALinkAndStoresTheCount) {
  request->settings.bookmarkOptionB = 1;
  // This global outlives a single test, so entries left by an earlier scan are dropped first.
  vlmx::g_FloatingObjectPages.clear();
  DocxBuilder builder;
  builder.Paragraph("Text ", build::FloatingPicture("Logo")).Paragraph(build::Picture("Chart"));
  Open(builder);
  vlmx::DocPrepContext& prep = Prep();
  vlmx::ScanShapesForMedia(prep);
  EXPECT_EQ(prep.mediaCount, 0);
  EXPECT_EQ(document.InlineShapes().Item(1).AlternativeText(), u"Chart");
  EXPECT_EQ(document.Shapes().Item(1).AlternativeText(), u"Logo");
}

}  // namespace
}  // namespace marking_test
