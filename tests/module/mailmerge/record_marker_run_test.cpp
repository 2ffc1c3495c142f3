// The record marker in the main document: where it is typed, and that removal takes every
// marker away and nothing else.
#include <gtest/gtest.h>

#include "merge_world.h"
#include "module/mailmerge/record_marker_run.h"
#include "platform/word/all.h"

namespace {

namespace build = standins::document::build;
using merge_test::MergeWorld;

/// The font of the main document's character at a position.
std::u16string FontAt(const MergeWorld& world, int32_t position) {
  return world.application.ActiveDocument().Range(position, position + 1).Font().Name();
}

TEST(RecordMarkerRun, IsTypedAtTheFirstParagraphWithTextAndRemovedFromThere) {
  MergeWorld world(build::DocxBuilder().Paragraph("").Paragraph("").Paragraph("Dear reader"),
                   merge_test::kThreeNames);
  const std::u16string before = world.MainText();
  ASSERT_EQ(vlmx::InsertRecordMarkerRun(world.application), 0);
  EXPECT_EQ(world.MainText(), u"\r\rRDear reader\r");
  EXPECT_EQ(FontAt(world, 2), u"DOVovadA");
  // Removal skips the same empty paragraphs, so the user's document keeps no marker.
  EXPECT_EQ(vlmx::RemoveRecordMarkerRuns(world.application, world.mainFullName), 0);
  EXPECT_EQ(world.MainText(), before);
}

TEST(RecordMarkerRun, OneRemovalTakesEveryMarkerAndLeavesAnRTypedByTheUser) {
  MergeWorld world(build::DocxBuilder().Paragraph("Regards"), merge_test::kThreeNames);
  ASSERT_EQ(vlmx::InsertRecordMarkerRun(world.application), 0);
  ASSERT_EQ(vlmx::InsertRecordMarkerRun(world.application), 0);
  EXPECT_EQ(world.MainText(), u"RRRegards\r");
  EXPECT_EQ(vlmx::RemoveRecordMarkerRuns(world.application, world.mainFullName), 0);
  EXPECT_EQ(world.MainText(), u"Regards\r") << "the user's own R is in another font";
  EXPECT_TRUE(world.application.ActiveDocument().Saved());
}

TEST(RecordMarkerRun, RemovalChangesNothingWithoutTheMainDocument) {
  MergeWorld world(build::DocxBuilder().Paragraph("Regards"), merge_test::kThreeNames);
  ASSERT_EQ(vlmx::InsertRecordMarkerRun(world.application), 0);
  EXPECT_EQ(vlmx::RemoveRecordMarkerRuns(world.application, u"Z:\\nowhere\\other.docx"), 1);
  EXPECT_EQ(world.MainText(), u"RRegards\r");
}

}  // namespace
