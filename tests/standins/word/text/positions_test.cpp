// Positions count UTF-16 units per story, with paragraph, cell and row marks and field parts.
#include <gtest/gtest.h>

#include "../support/word_fixture.h"

namespace word_test {
namespace {

using standins::document::build::Field;
using standins::document::build::Footnote;

// In the fifth paragraph "x" is at 11, the field's begin mark at 12, its code at 13 to 18, the
// separator at 19, the result "1" at 20, the end mark at 21, "y" at 22 and the paragraph mark at
// 23. The tests' literal positions depend on this layout, so changing the builder's text means
// recounting them.
class Positions : public WordTest {
 protected:
  void SetUp() override {
    WordTest::SetUp();
    DocxBuilder builder;
    builder.Paragraph("Hello")
        .Table({{"a", "b"}})
        .Paragraph("x", Field(" PAGE ", "1"), "y")
        .Paragraph("Note", Footnote("The note."));
    document = Open(builder);
  }
  word::Document document;
};

TEST_F(Positions, CountMarksAndFieldPartsOnePositionEach) {
  // "Hello\r" 6, cells "a" and "b" with their marks 4, the row mark 1, "x{ PAGE |1}y\r" 13,
  // "Note" with its reference and mark 6.
  EXPECT_EQ(document.Content().End(), 30);
  word::Paragraphs paragraphs = document.Paragraphs();
  ASSERT_EQ(paragraphs.Count(), 6);
  // A cell's end mark reads as the two characters "\r\a" but takes one position, so text length
  // and range length differ in tables.
  EXPECT_EQ(paragraphs.Item(2).Range().Text(), u"a\r\a");
  EXPECT_EQ(paragraphs.Item(4).Range().Start(), 10);
  EXPECT_EQ(paragraphs.Item(4).Range().End(), 11);
  EXPECT_EQ(paragraphs.Item(5).Range().Start(), 11);
  EXPECT_EQ(document.Range(0, 5).Text(), u"Hello");

  word::Field field = document.Fields().Item(1);
  EXPECT_EQ(field.Type(), word::WdFieldType::Page);
  EXPECT_EQ(field.Code().Text(), u" PAGE ");
  EXPECT_EQ(field.Code().Start(), 13);
  EXPECT_EQ(field.Result().Text(), u"1");
}

TEST_F(Positions, NextAtTheEndIsNullAndItemPastTheEndFails) {
  word::Paragraph last = document.Paragraphs().Last();
  EXPECT_FALSE(last.Next());
  EXPECT_TRUE(last.Previous());
  // The document has six paragraphs. Stepping past the last gives null, whereas indexing past it
  // throws.
  EXPECT_THROW(document.Paragraphs().Item(7), com::Error);
  EXPECT_FALSE(document.Fields().Item(1).Next());
}

// Two units typed at 12 push "y" from 22 to 24 and the field code from 13 to 15. The range `y` was
// made before the typing and still has to follow its letter.
TEST_F(Positions, RangesFollowTypingAndTextBeforeAFieldStaysOutsideIt) {
  word::Range y = document.Range(22, 23);
  ASSERT_EQ(y.Text(), u"y");
  word::Selection selection = Selection();
  selection.SetRange(12, 12);  // just before the field's begin mark
  selection.TypeText(u"QQ");
  EXPECT_EQ(y.Start(), 24);
  EXPECT_EQ(y.Text(), u"y");
  word::Field field = document.Fields().Item(1);
  EXPECT_EQ(field.Code().Start(), 15);
  EXPECT_EQ(field.Code().Text(), u" PAGE ");
  EXPECT_EQ(document.Paragraphs().Item(5).Range().Text().substr(0, 3), u"xQQ");
}

// The ID belongs to the paragraph and not to its positions, so text typed at the paragraph's start
// joins it and leaves the ID alone.
TEST_F(Positions, ParagraphIdsAreWritableAndSurviveTyping) {
  word::Paragraph first = document.Paragraphs().First();
  first.SetID(u"P1");
  word::Selection selection = Selection();
  selection.HomeKey(word::WdUnits::Story);
  selection.TypeText(u"typed ");
  EXPECT_EQ(document.Paragraphs().First().ID(), u"P1");
  EXPECT_EQ(first.Range().Text(), u"typed Hello\r");
}

TEST_F(Positions, StoriesHaveTheirOwnPositions) {
  word::Range notes = document.StoryRanges().Item(word::WdStoryType::Footnotes);
  EXPECT_EQ(notes.StoryType(), word::WdStoryType::Footnotes);
  word::Footnote note = document.Footnotes().Item(1);
  EXPECT_EQ(note.Range().Text(), u" The note.");
  // The reference mark lies at 28 in the main text, right after "Note", while the note's own text
  // is in the footnote story.
  EXPECT_EQ(note.Reference().Start(), 28);
  // A document without a header has no such story, and asking for it throws instead of returning
  // null.
  EXPECT_THROW(document.StoryRanges().Item(word::WdStoryType::PrimaryHeader), com::Error);
}

}  // namespace
}  // namespace word_test
