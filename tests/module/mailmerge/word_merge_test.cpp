// Word's merge as the export drives it: one copy of the main document per record, each on a new
// page, its fields filled in and lines of empty fields left out.
#include <gtest/gtest.h>

#include "merge_world.h"
#include "platform/word/all.h"
#include "platform/word/mail_merge.h"

namespace {

namespace build = standins::document::build;
using merge_test::MergeWorld;

// Bruno has no town on purpose: his record shows whether a line holding only an empty field is
// left out.
constexpr char kPeople[] = "Name,Town\r\nAlice,Bath\r\nBruno,\r\nChloe,Cork\r\n";

// Name is a complex field inside a line of text, while Town is a simple field alone in its
// paragraph. Only the Town line can therefore become blank, and both ways of storing a field are
// merged.
build::DocxBuilder Letter() {
  build::DocxBuilder main;
  main.Paragraph("Dear ", build::Field(" MERGEFIELD Name ", "\u00abName\u00bb"), ",")
      .Paragraph(build::SimpleField(" MERGEFIELD \"Town\" \\* MERGEFORMAT ", "\u00abTown\u00bb"))
      .Paragraph("Regards");
  return main;
}

// Merges the active document, so the caller must have the main document in front. A merge with
// records leaves the new document active, and that one is returned; an empty range makes none, and
// the result is whatever was active before.
word::Document MergeRecords(MergeWorld& world, int32_t first, int32_t last) {
  const word::MailMerge merge = word::MailMergeOf(world.application.ActiveDocument());
  merge.SetDestination(word::kMergeToNewDocument);
  merge.SetSuppressBlankLines(true);
  merge.DataSource().SetFirstRecord(first);
  merge.DataSource().SetLastRecord(last);
  merge.Execute();
  return world.application.ActiveDocument();
}

TEST(WordMerge, EachRecordIsACopyOnItsOwnPageWithItsValuesAndNoEmptyFieldLine) {
  MergeWorld world(Letter(), kPeople);
  const std::u16string main = world.MainText();
  const word::Document merged = MergeRecords(world, 1, 3);
  EXPECT_EQ(world.application.Documents().Count(), 2);
  EXPECT_EQ(merged.Name(), u"Letters1");
  EXPECT_FALSE(merged.Saved());
  // Records are separated by a form feed, which also ends the last paragraph of each copy but the
  // final one. Bruno's part goes straight from the greeting to "Regards".
  EXPECT_EQ(merged.Content().Text(),
            u"Dear Alice,\rBath\rRegards\fDear Bruno,\rRegards\fDear Chloe,\rCork\rRegards\r");
  EXPECT_EQ(merged.Sections().Count(), 3);
  EXPECT_EQ(merged.ComputeStatistics(2), 3);
  EXPECT_EQ(world.MainText(), main) << "the main document is kept";
}

TEST(WordMerge, MergesOnlyTheChosenRecordsAndNoneOutsideTheSource) {
  MergeWorld world(Letter(), kPeople);
  EXPECT_EQ(MergeRecords(world, 2, 2).Content().Text(), u"Dear Bruno,\rRegards\r");
  // The first merge left its result in front, and that has no data source from this test, so the
  // main document is activated before merging again.
  world.application.Documents().Item(1).Activate();
  const int32_t open = world.application.Documents().Count();
  MergeRecords(world, 7, 9);
  EXPECT_EQ(world.application.Documents().Count(), open) << "an empty range makes no document";
}

TEST(WordMerge, TheDataSourceStepsThroughItsRecordsAndRefusesOthers) {
  MergeWorld world(Letter(), kPeople);
  const word::MailMergeDataSource source = word::MailMergeOf(world.application.ActiveDocument()).DataSource();
  source.SetActiveRecord(word::merge_record::Last);
  EXPECT_EQ(source.ActiveRecord(), 3);
  EXPECT_EQ(source.DataFields().Item(1).Value(), u"Chloe");
  // The source has three records, so 7 is refused without an error and the position stays at 3.
  source.SetActiveRecord(7);
  EXPECT_EQ(source.ActiveRecord(), 3);
  source.SetActiveRecord(2);
  EXPECT_EQ(source.DataFields().Item(2).Value(), u"");
  EXPECT_EQ(source.FieldNames().Item(2).Name(), u"Town");
}

}  // namespace
