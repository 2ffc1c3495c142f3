/*
 * Checks where footnotes and endnotes end up. A note is tied to its reference by id: the body
 * paragraph carries the reference, the input carries the note's blocks, and pagination brings the
 * two together. Footnotes are collected in a list of their own on each page, while endnotes join
 * the body after the text. The heights compared are in points on a Letter page whose text area
 * ends at 720.
 */
#include <gtest/gtest.h>

#include "standins/layout/pages/paginator.h"
#include "tests/standins/layout/support/paragraph_builder.h"

namespace {

using namespace standins::layout;
using layout_test::ParagraphBuilder;

LayoutResult Lay(const DocumentInput& input) {
  ParagraphCache cache;
  return Paginate(input, FontResolver::Shared(), cache);
}

NoteInput Footnote(int32_t id, Position start, const std::u16string& text) {
  // Notes belong to a story separate from the main one, so start counts from the beginning of the
  // notes and not from the body text.
  ParagraphBuilder paragraph(start, layout_test::Style(u"Liberation Sans", 10));
  paragraph.Text(text);
  return NoteInput{id, StoryId{StoryType::Footnotes, 0}, {layout_test::AsBlock(paragraph.Build())}};
}

TEST(Notes, FootnoteStandsAtTheFootOfThePageOfItsReference) {
  // The reference is on the second page; its note must be there too, under the text.
  std::vector<Block> blocks = layout_test::Paragraphs(std::vector<std::u16string>(60, u"filler"));
  ParagraphBuilder referring(blocks.back().Paragraph()->end);
  // The 7 must equal the id of the note added below, since that is what links the two.
  referring.Text(u"See the note").NoteReference(7);
  blocks.push_back(layout_test::AsBlock(referring.Build()));
  DocumentInput input = layout_test::OneSection(std::move(blocks));
  input.footnotes.push_back(Footnote(7, 0, u"The note's text."));

  const LayoutResult result = Lay(input);
  ASSERT_EQ(result.pages.size(), 2u);
  EXPECT_TRUE(result.pages[0].footnotes.empty());
  const auto notes = layout_test::ParagraphsOf(result.pages[1].footnotes);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(layout_test::TextOf(*notes[0]), u"The note's text.");
  EXPECT_EQ(notes[0]->region, Region::Footnote);
  const double noteBottom = notes[0]->TopOf(0) + notes[0]->LineAt(0).height;
  // The note is set against the bottom of the text area, 792 - 72 = 720, even though the body text
  // on this page ends far higher.
  EXPECT_NEAR(noteBottom, 720, 0.5);
  ASSERT_FALSE(result.pages[1].rules.empty());
  // The first rule on the page is the line between text and notes. The checks below fix the order
  // from top to bottom: last body line, separator, note.
  const double separator = result.pages[1].rules.front().rect.y;
  const ParagraphFragment& last = *layout_test::ParagraphsOf(result.pages[1].body).back();
  EXPECT_LT(last.TopOf(0) + last.LineAt(0).height, separator);
  EXPECT_LT(separator, notes[0]->y);
}

TEST(Notes, LineWhoseNoteDoesNotFitMovesToTheNextPageWithIt) {
  // The referring line would fit at the foot of page one, but its long note would not.
  std::vector<Block> blocks = layout_test::Paragraphs(std::vector<std::u16string>(44, u"filler"));
  ParagraphBuilder referring(blocks.back().Paragraph()->end);
  referring.Text(u"Reference").NoteReference(1);
  blocks.push_back(layout_test::AsBlock(referring.Build()));
  DocumentInput input = layout_test::OneSection(std::move(blocks));
  // Sixty words make the note several lines high, so the room left under 44 filler lines holds the
  // reference line but not the note as well.
  input.footnotes.push_back(Footnote(1, 0, layout_test::Words(60)));

  const LayoutResult result = Lay(input);
  ASSERT_EQ(result.pages.size(), 2u);
  // The trailing 1 is the note's mark, which the reference adds to the line's text.
  EXPECT_EQ(layout_test::TextOf(*layout_test::ParagraphsOf(result.pages[1].body).front()), u"Reference1");
  EXPECT_FALSE(result.pages[1].footnotes.empty());
  EXPECT_TRUE(result.pages[0].footnotes.empty());
}

TEST(Notes, TableInAFootnoteIsLaidOutWithIt) {
  ParagraphBuilder referring;
  referring.Text(u"Reference").NoteReference(2);
  DocumentInput input = layout_test::OneSection({layout_test::AsBlock(referring.Build())});
  NoteInput note = Footnote(2, 0, u"Before the table.");
  // The table starts where the note's paragraph ends, so positions in the note's story stay
  // continuous.
  note.blocks.push_back(
      Block{layout_test::Table(note.blocks.back().Paragraph()->end, 2, 2, 100, u"in note")});
  input.footnotes.push_back(note);
  const LayoutResult result = Lay(input);
  ASSERT_EQ(result.pages[0].footnotes.size(), 2u);
  // Table() gives null for an item that is not a table, so the check below also proves the order:
  // paragraph first, then table.
  const TableFragment* table = result.pages[0].footnotes[1].Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows.size(), 2u);
  EXPECT_LE(table->rect.Bottom(), 720.01);
  EXPECT_GT(table->rect.y, layout_test::ParagraphsOf(result.pages[0].footnotes)[0]->y);
}

TEST(Notes, EndnotesFollowTheText) {
  DocumentInput input = layout_test::OneSection(layout_test::Paragraphs({u"Body"}));
  NoteInput endnote = Footnote(3, 0, u"An endnote.");
  // The helper builds every note in the footnote story, so the story is changed here before the
  // note goes into endnotes.
  endnote.story = StoryId{StoryType::Endnotes, 0};
  input.endnotes.push_back(endnote);
  const LayoutResult result = Lay(input);
  const auto body = layout_test::ParagraphsOf(result.pages[0].body);
  // The endnote is the second paragraph of the body list; region and story type are what set it
  // apart from the text.
  ASSERT_EQ(body.size(), 2u);
  EXPECT_EQ(body[1]->region, Region::Endnote);
  EXPECT_EQ(body[1]->story.type, StoryType::Endnotes);
  EXPECT_GT(body[1]->y, body[0]->y);
}

}  // namespace
