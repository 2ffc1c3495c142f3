// Shapes and inline shapes: order, kinds, alternative text, text frames and undoable deletion.
#include <gtest/gtest.h>

#include "../support/word_fixture.h"

namespace word_test {
namespace {

using standins::document::build::FloatingPicture;
using standins::document::build::Picture;
using standins::document::build::TextBox;

// The first paragraph puts "a" at 0, the inline picture at 1, "b" at 2 and the paragraph mark at
// 3. The floating picture and the text box belong to the second paragraph, so the picture at
// position 1 is the document's single inline shape.
class ShapesTest : public WordTest {
 protected:
  void SetUp() override {
    WordTest::SetUp();
    DocxBuilder builder;
    builder.Paragraph("a", Picture("inline alt"), "b")
        .Paragraph(FloatingPicture("float alt"), "c", TextBox("boxed"));
    document = Open(builder);
  }
  word::Document document;
};

// An inline shape behaves like a character: its range starts at 1, right after "a", and reads as
// one "/".
TEST_F(ShapesTest, InlineShapesTakeOnePositionAndReadTheirAlternativeText) {
  word::InlineShapes inlines = document.InlineShapes();
  ASSERT_EQ(inlines.Count(), 1);
  word::InlineShape picture = inlines.Item(1);
  EXPECT_EQ(picture.Type(), word::WdInlineShapeType::Picture);
  EXPECT_EQ(picture.AlternativeText(), u"inline alt");
  EXPECT_EQ(picture.Range().Start(), 1);
  EXPECT_EQ(picture.Range().Text(), u"/");
  picture.SetAlternativeText(u"set");
  // The text is read through a newly fetched shape, so a value kept just in the `picture` wrapper
  // would not pass.
  EXPECT_EQ(document.InlineShapes().Item(1).AlternativeText(), u"set");
  // A plain picture yields a null OLE format object instead of an error.
  EXPECT_FALSE(picture.OLEFormat());
}

TEST_F(ShapesTest, FloatingShapesComeInAStableOrderWithTheirKinds) {
  word::Shapes shapes = document.Shapes();
  ASSERT_EQ(shapes.Count(), 2);
  EXPECT_EQ(shapes.Item(1).Type(), word::MsoShapeType::Picture);
  EXPECT_EQ(shapes.Item(1).AlternativeText(), u"float alt");
  EXPECT_EQ(shapes.Item(2).Type(), word::MsoShapeType::TextBox);
  EXPECT_EQ(shapes.Item(2).TextFrame().TextRange().Text(), u"boxed\r") << "with the final paragraph mark";
  EXPECT_EQ(shapes.Item(2).TextFrame().TextRange().StoryType(), word::WdStoryType::TextFrame);
  EXPECT_FALSE(shapes.Item(2).TextFrame().Next());
  // A floating shape is tied to the text by its anchor, here the start of the paragraph that holds
  // it.
  EXPECT_EQ(shapes.Item(1).Anchor().Start(), document.Paragraphs().Item(2).Range().Start());
  // The first paragraph does have an inline picture, but a ShapeRange counts floating shapes,
  // hence 0.
  EXPECT_EQ(document.Paragraphs().First().Range().ShapeRange().Count(), 0);
}

// Three deletions leave three undo records, which Undo takes back newest first. Undo(1) restores
// the text box, Undo(2) then restores the inline and the floating picture, and a further Undo
// finds nothing and returns false.
TEST_F(ShapesTest, EachDeletionIsOneUndoStep) {
  const std::u16string text = document.Content().Text();
  document.Shapes().Item(1).Delete();
  document.InlineShapes().Item(1).Delete();
  // Index 1 is now the text box: the collection renumbered when the floating picture, its first
  // item, was deleted.
  document.Shapes().Item(1).Delete();
  EXPECT_EQ(document.Shapes().Count(), 0);
  EXPECT_EQ(document.InlineShapes().Count(), 0);
  EXPECT_EQ(document.Paragraphs().First().Range().Text(), u"ab\r");

  EXPECT_TRUE(document.Undo(1));
  EXPECT_EQ(document.Shapes().Count(), 1);
  EXPECT_EQ(document.Shapes().Item(1).Type(), word::MsoShapeType::TextBox);
  EXPECT_TRUE(document.Undo(2));
  EXPECT_EQ(document.Shapes().Count(), 2);
  EXPECT_EQ(document.Shapes().Item(1).AlternativeText(), u"float alt");
  EXPECT_EQ(document.InlineShapes().Item(1).Range().Start(), 1);
  // Equal text shows that undoing put the shapes back in place without leaving or losing a
  // character.
  EXPECT_EQ(document.Content().Text(), text);
  EXPECT_FALSE(document.Undo(1));
}

// Selecting the box makes it the selection's one shape. HomeKey by story then leaves the box for
// position 0 of the main text and drops the shape, unlike a selection in a footnote, which stays
// in its own story.
TEST_F(ShapesTest, ASelectedShapeSendsHomeKeyToTheMainText) {
  word::Shape box = document.Shapes().Item(2);
  box.Select();
  word::Selection selection = Selection();
  EXPECT_EQ(selection.ShapeRange().Count(), 1);
  selection.HomeKey(word::WdUnits::Story);
  EXPECT_EQ(selection.StoryType(), word::WdStoryType::MainText);
  EXPECT_EQ(selection.Start(), 0);
  EXPECT_EQ(selection.ShapeRange().Count(), 0);
}

}  // namespace
}  // namespace word_test

namespace word_test {
namespace {

class LinkedTextBoxesTest : public WordTest {};

// A box's text range runs to its final paragraph mark, so an empty last paragraph is one of its
// paragraphs, while a box of one empty paragraph still has no text.
TEST_F(LinkedTextBoxesTest, ABoxOfItsOwnEndsWithItsFinalParagraphMark) {
  DocxBuilder builder;
  builder.Paragraph("Story ", standins::document::build::TextBoxOfParagraphs({"Note", ""}))
      .Paragraph("Empty ", standins::document::build::TextBoxOfParagraphs({""}));
  word::Document document = Open(builder);
  // The text "Note\r\r" is four letters, the mark of "Note" and the mark of the empty paragraph,
  // which makes two paragraphs.
  const word::TextFrame full = document.Shapes().Item(1).TextFrame();
  EXPECT_EQ(full.TextRange().Text(), u"Note\r\r");
  EXPECT_EQ(full.TextRange().Paragraphs().Count(), 2);
  EXPECT_NE(full.HasText(), 0);
  const word::TextFrame empty = document.Shapes().Item(2).TextFrame();
  EXPECT_EQ(empty.TextRange().Text(), u"\r");
  // The lone mark can be read as text, yet HasText is 0, so HasText is no test for an empty range.
  EXPECT_EQ(empty.HasText(), 0);
}

// Linked boxes share one text, and each frame's TextRange is the slice its box shows.
// "Alpha\rBeta\r" fills the first box with 11 units, so the second begins 11 units after the first
// and shows "Gamma\r". ContainingRange gives the whole text from either slice's point of view.
TEST_F(LinkedTextBoxesTest, TheSecondBoxShowsWhatTheFirstHasNoRoomFor) {
  DocxBuilder builder;
  builder.Paragraph("Story ", standins::document::build::LinkedTextBoxes({"Alpha", "Beta", "Gamma"}, 2));
  word::Document document = Open(builder);
  const word::Shapes shapes = document.Shapes();
  ASSERT_EQ(shapes.Count(), 2);
  const word::TextFrame first = shapes.Item(1).TextFrame(), second = shapes.Item(2).TextFrame();
  EXPECT_FALSE(first.Previous());
  EXPECT_FALSE(second.Next());
  ASSERT_TRUE(first.Next());
  EXPECT_EQ(first.Next().TextRange().Start(), second.TextRange().Start());
  // Shapes are compared by name because each call may hand out a different wrapper for the same
  // box.
  EXPECT_EQ(second.Previous().Parent().Name(), shapes.Item(1).Name());
  EXPECT_EQ(first.TextRange().Text(), u"Alpha\rBeta\r");
  EXPECT_EQ(second.TextRange().Text(), u"Gamma\r") << "the last box shows the final paragraph mark";
  EXPECT_EQ(second.ContainingRange().Text(), u"Alpha\rBeta\rGamma\r");
  EXPECT_NE(second.HasText(), 0);
}

TEST_F(LinkedTextBoxesTest, ABoxThatTheTextDoesNotReachHasNone) {
  DocxBuilder builder;
  builder.Paragraph("Story ", standins::document::build::LinkedTextBoxes({"Alpha"}, 2));
  word::Document document = Open(builder);
  const word::TextFrame second = document.Shapes().Item(2).TextFrame();
  EXPECT_EQ(second.HasText(), 0);
  const word::Range first = document.Shapes().Item(1).TextFrame().TextRange();
  EXPECT_EQ(first.Text(), u"Alpha\r");
  EXPECT_EQ(second.TextRange().Start(), second.TextRange().End());
  // "Alpha\r" is 6 units long, so the empty second range sits 5 units after the first one's start,
  // between the last letter and the mark.
  EXPECT_EQ(second.TextRange().Start(), first.End() - 1) << "collapsed before the final paragraph mark";
}

}  // namespace
}  // namespace word_test
