// The builder's packages read back as the model they describe.
#include <gtest/gtest.h>

#include "standins/document/model/list_labels.h"
#include "standins/document/model/resolve.h"
#include "standins/document/model/story_objects.h"
#include "tests/standins/document/test_support.h"

namespace standins::document {
namespace {

using namespace build;
using testing::A;
using testing::Open;
using testing::ParagraphText;
using testing::U;

TEST(Builder, ParagraphsHeadingsAndRunsReadBack) {
  const auto document =
      Open(DocxBuilder().Heading(1, "Title").Paragraph("Body with ", Bold("bold"), " text"));
  ASSERT_EQ(document->Main().ParagraphCount(), 2);
  EXPECT_EQ(ParagraphText(*document, 0), "Title");
  EXPECT_EQ(ParagraphText(*document, 1), "Body with bold text");
  const Paragraph& body = *document->Main().ParagraphAt(1);
  // Each piece passed to Paragraph becomes its own item, so the bold one is at index 1.
  ASSERT_EQ(body.items.size(), 3u);
  // The property is optional: an unset value would fail here just as false would.
  EXPECT_EQ(body.items[1].properties->bold, true);
  // The defaults name the theme's minor font; without a theme part that is the default theme's.
  EXPECT_EQ(FontNameOf(*document, ResolvedRunProperties(*document, body, body.items[1].properties.get())),
            u"Calibri");
  // Outline levels count from 0, so a Heading 1 paragraph has level 0.
  EXPECT_EQ(ResolvedParagraphProperties(*document, *document->Main().ParagraphAt(0)).outlineLevel, 0);
  // Story text keeps the \r that ends each paragraph, while ParagraphText leaves it out.
  EXPECT_EQ(document->Main().Text(), U("Title\rBody with bold text\r"));
}

TEST(Builder, TextOutsideAsciiReadsAsItsUtf16Units) {
  const auto document = Open(DocxBuilder().Paragraph("plain").Paragraph("Gr\u00FC\u00DFe \u6F22 \U0001F600"));
  EXPECT_EQ(document->Main().ParagraphAt(0)->Text(), u"plain\r");
  // The emoji takes two UTF-16 units here, so it also counts as two in the text.
  EXPECT_EQ(document->Main().ParagraphAt(1)->Text(), u"Gr\u00FC\u00DFe \u6F22 \U0001F600\r");
}

TEST(Builder, TablesHaveCellAndRowMarks) {
  const auto document = Open(DocxBuilder().Table({{"a", "b"}, {"c", "d"}}, 1).Paragraph("after"));
  // a\r\a b\r\a (row) c\r\a d\r\a (row) after\r: each mark is one position.
  EXPECT_EQ(document->Main().Length(), 2 + 2 + 1 + 2 + 2 + 1 + 6);
  // A cell or row mark is two characters in the text but one position in the story: this string
  // has 22 characters while Length is 16. An index into the text is therefore not a position once
  // a table comes before it.
  EXPECT_EQ(document->Main().Text(), U("a\r\ab\r\a\r\ac\r\ad\r\a\r\aafter\r"));
  const Paragraph& first = *document->Main().ParagraphAt(0);
  ASSERT_NE(first.ContainingCell(), nullptr);
  const Table& table = *first.ContainingCell()->GetRow()->GetTable();
  EXPECT_EQ(table.rows.size(), 2u);
  EXPECT_TRUE(table.rows[0]->properties.header);
  EXPECT_TRUE(table.Uniform());
  // Row marks count as paragraphs. The order is a, b, row, c, d, row, after, which puts the first
  // row mark at index 2 and makes seven in all.
  EXPECT_EQ(document->Main().ParagraphAt(2)->mark, ParagraphMark::Row);
  // Compares addresses: the table reached upward from a cell must be the same object as the one
  // listed from the body.
  EXPECT_EQ(TablesOf(document->Main().Body()), std::vector<Table*>{const_cast<Table*>(&table)});
  EXPECT_EQ(document->Main().ParagraphCount(), 7);
}

TEST(Builder, MergedCellsAndNestedTables) {
  const std::string cell = "<w:tc><w:p><w:r><w:t>in</w:t></w:r></w:p></w:tc>";
  const std::string nested =
      "<w:tbl><w:tblGrid><w:gridCol w:w=\"900\"/></w:tblGrid><w:tr>" + cell + "</w:tr></w:tbl>";
  // The first column is one cell merged over both rows. The second cell of the first row holds the
  // nested table followed by an empty paragraph.
  const auto document = Open(DocxBuilder().RawBlock(
      "<w:tbl><w:tblGrid><w:gridCol w:w=\"1000\"/><w:gridCol w:w=\"1000\"/></w:tblGrid>"
      "<w:tr><w:tc><w:tcPr><w:vMerge w:val=\"restart\"/></w:tcPr><w:p/></w:tc><w:tc>" +
      nested +
      "<w:p/></w:tc></w:tr>"
      "<w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc><w:tc><w:tcPr><w:gridSpan "
      "w:val=\"1\"/></w:tcPr><w:p/></w:tc></w:tr>"
      "</w:tbl>"));
  const auto tables = TablesOf(document->Main().Body());
  ASSERT_EQ(tables.size(), 1u);
  const Table& outer = *tables.front();
  EXPECT_FALSE(outer.Uniform());
  // A vMerge without a value continues the cell above, so this cell stays in the row but is
  // covered. The span of 2 is reported by the cell that restarts the merge.
  EXPECT_TRUE(outer.rows[1]->cells[0]->Covered());
  EXPECT_EQ(outer.RowSpan(*outer.rows[0]->cells[0]), 2);
  EXPECT_EQ(outer.RowSpan(*outer.rows[0]->cells[1]), 1);
  EXPECT_EQ(outer.rows[0]->cells[1]->gridColumn, 1);
  // TablesOf does not descend into cells: the body gave only the outer table, and the nested one
  // is found through the content of its cell.
  const auto inner = TablesOf(outer.rows[0]->cells[1]->content);
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_EQ(inner.front()->NestingLevel(), 2);
  // The nested table's own cell and row marks sit inside the outer cell's text.
  EXPECT_EQ(document->Main().Text(), U("\r\ain\r\a\r\a\r\a\r\a\r\a\r\a\r\a\r"));
}

TEST(Builder, TableStylesFormatTheirRegions) {
  const auto document =
      Open(DocxBuilder()
               .Style("<w:style w:type=\"table\" w:styleId=\"Grid\"><w:name w:val=\"Grid\"/>"
                      "<w:rPr><w:color w:val=\"112233\"/></w:rPr><w:tblStylePr w:type=\"firstRow\">"
                      "<w:rPr><w:b/></w:rPr></w:tblStylePr><w:tblStylePr w:type=\"band1Horz\"><w:rPr>"
                      "<w:i/></w:rPr></w:tblStylePr></w:style>")
               .RawBlock("<w:tbl><w:tblPr><w:tblStyle w:val=\"Grid\"/><w:tblLook w:firstRow=\"1\" "
                         "w:noHBand=\"0\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"9\"/></w:tblGrid>"
                         "<w:tr><w:tc><w:p/></w:tc></w:tr><w:tr><w:tc><w:p/></w:tc></w:tr>"
                         "<w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>"));
  const Story& main = document->Main();
  // Each row holds one empty cell and a row mark, so the rows' cell paragraphs are at 0, 2 and 4.
  // With no run properties passed, the formatting comes from the styles alone.
  const CharacterProperties header = ResolvedRunProperties(*document, *main.ParagraphAt(0), nullptr);
  const CharacterProperties band = ResolvedRunProperties(*document, *main.ParagraphAt(2), nullptr);
  const CharacterProperties plain = ResolvedRunProperties(*document, *main.ParagraphAt(4), nullptr);
  EXPECT_EQ(header.bold, true);
  // The header row is left out of the banding: the first band starts at the second row, and the
  // third row falls in a band this style does not define.
  EXPECT_FALSE(header.italic.has_value());
  EXPECT_EQ(band.italic, true);
  EXPECT_FALSE(plain.bold.has_value() || plain.italic.has_value());
  // The color is set for the whole table style, so it reaches a row that no region formats.
  EXPECT_EQ(ColorValueOf(*document, *plain.color), 0x112233u);
}

TEST(Builder, NotesFieldsAndLinksCountTheirMarksAndCodes) {
  const auto document = Open(DocxBuilder().Paragraph("See", Footnote("the note"), " ",
                                                     Hyperlink("https://example.org/", "site"), " ",
                                                     build::Field(" PAGE ", "1")));
  const Story& main = document->Main();
  // A note reference is one \x02. A field is \x13, its code, \x14, its result and \x15, and the
  // code counts as text too. The literal is split before the digit 1 because the digit would
  // extend the \x14 escape.
  const std::u16string expected =
      U("See\x02 \x13 HYPERLINK \"https://example.org/\" \x14site\x15 \x13 PAGE \x14"
        "1\x15\r");
  EXPECT_EQ(main.Text(), expected);
  const auto fields = FieldsOf(main);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].field->origin, FieldOrigin::Hyperlink);
  EXPECT_EQ(A(fields[0].field->address), "https://example.org/");
  EXPECT_EQ(FieldKeyword(FieldCode(main, fields[0])), u"HYPERLINK");
  EXPECT_EQ(FieldKeyword(FieldCode(main, fields[1])), u"PAGE");
  ASSERT_NE(document->Footnotes(), nullptr);
  // The note's own story starts with the same mark, followed by a space and then the text.
  EXPECT_EQ(document->Footnotes()->Text(), U("\x02 the note\r"));
  EXPECT_EQ(document->Notes().front()->referenceHome, main.ParagraphAt(0));
}

TEST(Builder, BookmarksCommentsAndControlsTakeNoPositions) {
  const auto document = Open(DocxBuilder().Paragraph("a", Bookmarked("_Toc1", "marked"),
                                                     Commented("note", "seen"), Control("tag", "filled")));
  EXPECT_EQ(document->Main().Text(), U("amarkedseenfilled\r"));
  // The lookup ignores case: the bookmark was built as _Toc1.
  const Bookmark* bookmark = document->FindBookmark(u"_TOC1");
  ASSERT_NE(bookmark, nullptr);
  // The range is start and end, with the end excluded: one character comes before the bookmark and
  // its text has six, giving 1 to 7.
  EXPECT_EQ(BookmarkRange(*bookmark), std::make_pair(1, 7));
  ASSERT_EQ(document->CommentList().size(), 1u);
  EXPECT_EQ(A(document->CommentList()[0]->author), "Reviewer");
  // The comment's words are in a story of their own, so the main text shows only what was
  // commented on.
  EXPECT_EQ(document->Comments()->Text(), U("note\r"));
  ASSERT_EQ(document->Controls().size(), 1u);
  EXPECT_EQ(A(document->Controls()[0]->tag), "tag");
}

TEST(Builder, TrackedChangesReadAsAccepted) {
  const auto document = Open(DocxBuilder().Paragraph("kept ", Inserted("new"), Deleted(" gone"), "."));
  // Inserted text is kept and deleted text is left out, together with the space it starts with.
  EXPECT_EQ(ParagraphText(*document, 0), "kept new.");
}

TEST(Builder, ADeletedParagraphMarkJoinsTheParagraphs) {
  const auto document =
      Open(DocxBuilder()
               .RawBlock("<w:p><w:pPr><w:rPr><w:del w:id=\"1\" w:author=\"R\"/></w:rPr></w:pPr>"
                         "<w:r><w:t>one </w:t></w:r></w:p>")
               .Paragraph("two"));
  ASSERT_EQ(document->Main().ParagraphCount(), 1);
  EXPECT_EQ(ParagraphText(*document, 0), "one two");
}

TEST(Builder, PicturesShapesAndTextBoxes) {
  const auto document =
      Open(DocxBuilder().Paragraph("x", Picture("A duck"), FloatingPicture("Float"), TextBox("boxed"),
                                   VmlShape("PowerPlusWaterMarkObject1", "DRAFT")));
  // Only the inline picture takes a position.
  EXPECT_EQ(document->Main().Text(), U("x\x01\r"));
  const auto shapes = ShapesOf(document->Main());
  // All four shapes are listed in document order, including the three that leave no trace in the
  // text.
  ASSERT_EQ(shapes.size(), 4u);
  EXPECT_TRUE(shapes[0]->isInline);
  EXPECT_EQ(A(shapes[0]->alternativeText), "A duck");
  const ImageData* image = document->Image(shapes[0]->imagePart);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->contentType, "image/png");
  // The PNG signature starts with a byte that is not a letter, so the name begins at offset 1.
  EXPECT_EQ(image->bytes.substr(1, 3), "PNG");
  EXPECT_FALSE(shapes[1]->isInline);
  EXPECT_EQ(shapes[1]->wrap.type, "square");
  EXPECT_EQ(shapes[2]->kind, ShapeKind::TextBox);
  ASSERT_NE(document->TextBoxes(), nullptr);
  // Text in a box belongs to a separate story, which is why the main text above lacks it.
  EXPECT_EQ(document->TextBoxes()->Text(), U("boxed\r"));
  EXPECT_EQ(shapes[3]->markup, ShapeMarkup::Vml);
  EXPECT_EQ(A(shapes[3]->name), "PowerPlusWaterMarkObject1");
  // The VML shape keeps its words as a text path and not as a story, so they are read from the
  // shape.
  EXPECT_EQ(A(shapes[3]->textPath), "DRAFT");
  EXPECT_TRUE(shapes[3]->behindText);
}

TEST(Builder, RubyIsAnEqFieldAndEquationsAreText) {
  const auto document = Open(DocxBuilder().Paragraph(Ruby("東京", "とうきょう")).Paragraph(Equation("x=1")));
  const auto fields = FieldsOf(document->Main());
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].field->origin, FieldOrigin::Ruby);
  // This field has a code but no result, and -1 says that there is no separator. Code that cuts a
  // field at its separator has to handle this.
  EXPECT_EQ(fields[0].separate, -1);
  // The reading and the base text are both inside the code, with the reading first.
  EXPECT_EQ(A(FieldCode(document->Main(), fields[0])),
            " EQ \\* jc2 \\* hps10 \\o\\ad(\\s\\up 9(とうきょう),東京) ");
  EXPECT_EQ(ParagraphText(*document, 1), "x=1");
}

TEST(Builder, SectionsHeadersAndFooters) {
  // Call order decides ownership: the two headers come before the break and belong to the first
  // section, while the footer comes after it and belongs to the second.
  const auto document = Open(DocxBuilder()
                                 .Header("first header", "first")
                                 .Header("header one")
                                 .Paragraph("one")
                                 .SectionBreak("<w:titlePg/>")
                                 .Footer("footer two")
                                 .Paragraph("two"));
  ASSERT_EQ(document->Sections().size(), 2u);
  EXPECT_TRUE(document->Sections()[0].titlePage);
  EXPECT_EQ(document->Main().ParagraphAt(1)->mark, ParagraphMark::Section);
  EXPECT_EQ(document->SectionIndexAt(0), 0u);
  // Length counts the final paragraph mark, so the last valid position is one less.
  EXPECT_EQ(document->SectionIndexAt(document->Main().Length() - 1), 1u);
  // The second section defines only a footer: its header links to the first section's.
  const Story* header = document->HeaderFooterOf(1, StoryKind::Header, HeaderFooterType::Default);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->Text(), U("header one\r"));
  EXPECT_EQ(document->HeaderFooterOf(0, StoryKind::Header, HeaderFooterType::First)->Text(),
            U("first header\r"));
  EXPECT_EQ(document->HeaderFooterOf(1, StoryKind::Footer, HeaderFooterType::Default)->Text(),
            U("footer two\r"));
  // Linking only looks back to earlier sections: the first section does not get the footer that
  // the second one defines.
  EXPECT_EQ(document->HeaderFooterOf(0, StoryKind::Footer, HeaderFooterType::Default), nullptr);
}

TEST(Builder, ASectionBreakInsideAContentControlStaysOnSave) {
  const auto document =
      Open(DocxBuilder()
               .RawBlock("<w:sdt><w:sdtPr><w:tag w:val=\"t\"/></w:sdtPr><w:sdtContent><w:p><w:pPr>"
                         "<w:sectPr><w:pgSz w:w=\"15840\" w:h=\"12240\" w:orient=\"landscape\"/>"
                         "</w:sectPr></w:pPr></w:p></w:sdtContent></w:sdt>")
               .Paragraph("next"));
  ASSERT_EQ(document->Sections().size(), 2u);
  EXPECT_TRUE(document->Sections()[0].page.landscape);
  // Saving and opening again shows whether the break survives being written inside the control.
  // The count would reveal a lost break, and the orientation a break that lost its page settings.
  const auto reopened = Document::Open(document->SaveToBytes());
  ASSERT_EQ(reopened->Sections().size(), 2u);
  EXPECT_TRUE(reopened->Sections()[0].page.landscape);
}

TEST(Builder, ListLabelsCountAndRestartByLevel) {
  const auto document = Open(DocxBuilder()
                                 .ListItem(2, 0, "one")
                                 .ListItem(2, 1, "one.one")
                                 .ListItem(2, 1, "one.two")
                                 .ListItem(2, 0, "two")
                                 .ListItem(2, 1, "two.one")
                                 .ListItem(1, 0, "bullet")
                                 .Paragraph("plain"));
  const ListLabels labels(*document, document->Main());
  // The second-level counter starts again under each new first-level item, so the fifth label is
  // 2.1. and not 2.3. The bullet is given as its UTF-8 bytes, and a paragraph outside a list has
  // an empty label.
  const std::vector<std::string> expected{"1.", "1.1.", "1.2.", "2.", "2.1.", "\xE2\x80\xA2", ""};
  for (int32_t i = 0; i < 7; ++i)
    EXPECT_EQ(A(labels.LabelOf(*document->Main().ParagraphAt(i))), expected[i]) << i;
  // Labels are not text.
  EXPECT_EQ(ParagraphText(*document, 0), "one");
}

TEST(Builder, StrictPackagesReadLikeTransitionalOnes) {
  const auto strict =
      Open(DocxBuilder().Strict().Heading(1, "Title").Paragraph("Body ", Hyperlink("https://x.org/", "x")));
  const auto transitional =
      Open(DocxBuilder().Heading(1, "Title").Paragraph("Body ", Hyperlink("https://x.org/", "x")));
  // Strict packages use other namespace and relationship names. The text includes the HYPERLINK
  // code with its address, so equality covers the link target as well as the words.
  EXPECT_EQ(strict->Main().Text(), transitional->Main().Text());
  // The level comes from the heading's style, so the styles must have been read from the strict
  // package too.
  EXPECT_EQ(ResolvedParagraphProperties(*strict, *strict->Main().ParagraphAt(0)).outlineLevel, 0);
}

TEST(Builder, PropertiesAndProtectionReadBack) {
  const auto document = Open(DocxBuilder()
                                 .Title("Report")
                                 .Settings("<w:documentProtection w:edit=\"readOnly\" w:enforcement=\"1\"/>")
                                 .Paragraph("x"));
  EXPECT_EQ(A(document->Core().title), "Report");
  EXPECT_TRUE(document->GetSettings().protection.Restricted());
  // Opening and reading do not mark the document as changed.
  EXPECT_TRUE(document->Saved());
}

}  // namespace
}  // namespace standins::document
