// The cell content walk on the dynamic route: what a cell part books in its slot for the part
// on the next page, and the rest of a paragraph cut at the page end.
#include "module/include/hft_table.h"
#include "module/tagging/rework_steps/table_cell_content.h"
#include "platform/pdf/struct_write.h"
#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {
namespace {

std::string Paragraph(const std::string& text) {
  return "<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>";
}

std::string ListParagraph(const std::string& text) {
  return "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>"
         "<w:r><w:t>" +
         text + "</w:t></w:r></w:p>";
}

std::string OneCellTable(const std::string& paragraphs) {
  return "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tr><w:tc>" + paragraphs +
         "</w:tc></w:tr></w:tbl>";
}

std::string Words(const std::string& word, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i == 0 ? "" : " ") + word;
  return text;
}

class CellWalk : public ReworkTest {
 protected:
  // The document must be open before the context can be filled. The text before the table decides
  // how far down the page the cell starts. Word's items count from 1 and the slots from 0, so the
  // first cell goes with slot 0.
  void OpenCell(const std::string& paragraphs, const std::string& before = "x") {
    tagging = &Open(DocxBuilder().Paragraph(before).RawBlock(OneCellTable(paragraphs)));
    UseDynamicView();
    tagging->m_cellRecords.assign(1, vlmx::CellSlot{});
    cell = com::Dispatch(document.Tables().Item(1).Range().Cells().Item(1).Object());
    cellElement = Add("TD");
  }

  // Builds the items without labels, each with an empty body, as the tests here only need their
  // number and order.
  void AddList(int items) {
    const pdf::Element list = Add("L", cellElement);
    for (int i = 0; i < items; ++i) Add("LBody", Add("LI", list));
  }

  vlmx::TaggingContext* tagging = nullptr;
  com::Dispatch cell;
  pdf::Element cellElement;
};

// The stored index is that of the next Word paragraph, counted from 1: two plain paragraphs and
// two list items use up 1 to 4, which leaves 5. The flag is set because the last kid was a list.
TEST_F(CellWalk, BooksTheParagraphsItConsumedAndThatItEndedWithAList) {
  OpenCell(Paragraph("one") + Paragraph("two") + ListParagraph("a") + ListParagraph("b"));
  Add("P", cellElement);
  Add("P", cellElement);
  AddList(2);
  uint8_t crosses = 0;
  EXPECT_EQ(vlmx::TagTableCellContent(*tagging, cellElement, cell, false, 1, &crosses), com::S_OK);
  EXPECT_EQ(crosses, 0) << "no paragraph before the first";
  EXPECT_EQ(tagging->m_cellRecords[0].paragraphIndex, 5);
  EXPECT_TRUE(tagging->m_cellRecords[0].flag);
}

// The part on page 2 starts with the rest of a paragraph that began on page 1. That element takes
// no Word paragraph, so two elements move the index only from 1 to 2.
TEST_F(CellWalk, ThePartAfterACutParagraphDoesNotPairItsRestAgain) {
  // 200 words before the table and 900 in the first paragraph carry that paragraph over the end of
  // page 1.
  OpenCell(Paragraph(Words("long", 900)) + Paragraph("after"), Words("filler", 200));
  Add("P", cellElement);  // the rest of the cut paragraph
  Add("P", cellElement);
  uint8_t crosses = 0;
  EXPECT_EQ(vlmx::TagTableCellContent(*tagging, cellElement, cell, false, 2, &crosses), com::S_OK);
  EXPECT_EQ(crosses, 1);
  EXPECT_EQ(tagging->m_cellRecords[0].paragraphIndex, 2) << "only the paragraph after it was consumed";
  EXPECT_FALSE(tagging->m_cellRecords[0].flag);
}

// The rest of the cut paragraph is not walked, but a shape in it still gets filed.
TEST_F(CellWalk, TheRestOfACutParagraphHasItsInlineShapesFiled) {
  OpenCell(Paragraph(Words("long", 900)) + Paragraph("after"), Words("filler", 200));
  const pdf::Element rest = Add("P", cellElement);
  const pdf::Element shape = Add("InlineShape", rest);
  // The shape's identifier travels in its alternate text. It must also be among the known shape
  // ids, so both are set up before the walk.
  const std::string identifier = "P2#y1";
  vlmx::CallHost(pdf::StructWrite::SetAltText, shape, identifier.c_str(),
                 static_cast<int32_t>(identifier.size()));
  tagging->m_allShapeIds.insert(u"P2#y1");
  Add("P", cellElement);
  uint8_t crosses = 0;
  EXPECT_EQ(vlmx::TagTableCellContent(*tagging, cellElement, cell, false, 2, &crosses), com::S_OK);
  ASSERT_EQ(crosses, 1);
  EXPECT_EQ(tagging->m_elementsById.count(u"P2#y1"), 1u);
  // The shape is filed twice: by its whole identifier, and in a list under the part before the
  // '#'.
  EXPECT_EQ(tagging->m_textBoxMap[u"P2"], std::vector<pdf::Element>{shape});
}

TEST_F(CellWalk, AMissingWordCellFailsAndBooksNothingConsumed) {
  OpenCell(Paragraph("one"));
  Add("P", cellElement);
  // Set beforehand so that a reset by the failing call would show. The index of 1 likewise means
  // that no paragraph was used up.
  tagging->m_cellRecords[0].flag = true;
  com::Dispatch none;
  EXPECT_EQ(vlmx::TagTableCellContent(*tagging, cellElement, none, false, 1, nullptr), com::E_FAIL);
  IgnoreSwallowedErrors();
  EXPECT_EQ(tagging->m_cellRecords[0].paragraphIndex, 1);
  EXPECT_TRUE(tagging->m_cellRecords[0].flag) << "the route was not known yet";
}

}  // namespace
}  // namespace rework_test
