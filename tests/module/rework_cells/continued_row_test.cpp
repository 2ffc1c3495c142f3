// A row that continues a cut row keeps what it holds when there is no earlier table to join.
#include "module/tagging/rework/element_tree_builder.h"
#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {
namespace {

TEST_F(ReworkTest, AContinuedRowWithNoTableBeforeItKeepsItsCells) {
  vlmx::TaggingContext& tagging = Open(DocxBuilder().Paragraph("x").Paragraph("y"));
  const pdf::Element section = Add("Sect");
  AddMarkedContent(Add("P", section), "P");
  const pdf::Element table = Add("Table", section);
  const pdf::Element row = Add("TR", table);
  AddMarkedContent(Add("P", Add("TD", row)), "P");
  AddMarkedContent(Add("P", Add("TD", row)), "P");
  vlmx::CellSlot cutCell;
  cutCell.element = Add("TD");
  cutCell.pageSpan = 1;
  cutCell.rowSpan = 1;
  vlmx::CellSlot endedCell;
  endedCell.rowSpan = 1;
  tagging.m_cellRecords = {cutCell, endedCell};
  tagging.m_currentPage = pageDictionary;  // no page change: the walk reports no progress
  EXPECT_EQ(vlmx::BuildElementTree(tagging, section, 0.0f, 0, nullptr, nullptr), com::S_OK);
  EXPECT_EQ(Tree(section), "Sect\n  P\n    MC\n  Table\n    TR\n      TD\n        P\n          MC\n")
      << "the cut cell's part joined its cell; the other stays in its row";
}

}  // namespace
}  // namespace rework_test
