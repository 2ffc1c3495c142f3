// Word tables as Table, TR and TD/TH objects with the cells' table and layout attributes.
#include <gtest/gtest.h>

#include "module/marking/doc_prep_context.h"
#include "module/structmodel/border_style_name.h"
#include "module/structmodel/table_elements.h"
#include "module/tagging/print/attach_chain.h"
#include "tests/module/print_tree/print_tree_fixture.h"
#include "tests/module/print_tree/tree_dump.h"

namespace print_tree_test {
namespace {

std::string Cell(const std::string& text, const std::string& properties = "") {
  return "<w:tc><w:tcPr>" + properties + "</w:tcPr><w:p><w:r><w:t>" + text + "</w:t></w:r></w:p></w:tc>";
}
std::string Width(int twips) { return R"(<w:tcW w:w=")" + std::to_string(twips) + R"(" w:type="dxa"/>)"; }

/// A heading row of three 100-point cells; a two-column cell and a cell merged down over the
/// last row, aligned to the bottom and shaded red; a last row with a bottom border on one cell.
std::string MergedTable() {
  const std::string w = Width(2000);
  return "<w:tbl><w:tblPr><w:tblW w:w=\"6000\" w:type=\"dxa\"/></w:tblPr><w:tblGrid>"
         "<w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid>"
         "<w:tr><w:trPr><w:tblHeader/></w:trPr>" +
         Cell("A", w) + Cell("B", w) + Cell("C", w) + "</w:tr><w:tr>" +
         Cell("wide", Width(4000) + "<w:gridSpan w:val=\"2\"/>") +
         Cell("tall",
              w + "<w:vMerge w:val=\"restart\"/><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FF0000\"/>"
                  "<w:vAlign w:val=\"bottom\"/>") +
         "</w:tr><w:tr>" +
         Cell("d",
              w + "<w:tcBorders><w:bottom w:val=\"single\" w:sz=\"8\" w:color=\"0000FF\"/></w:tcBorders>") +
         Cell("e", w) + Cell("", w + "<w:vMerge/>") + "</w:tr></w:tbl>";
}

/// Builds the document's first table and attaches every cell as the page tagging would.
std::unique_ptr<vlmx::CTable> BuildAndAttach(const word::Document& document, pdf::Element section,
                                             vlmx::CStructElem& sectionObject) {
  auto table = std::make_unique<vlmx::CTable>();
  sectionObject.m_element = section;
  sectionObject.m_attached = 1;
  table->m_parent = &sectionObject;
  table->BuildFromWordTable(document.Tables().Item(1));
  for (auto& row : table->m_rows)
    for (auto& cell : row->m_cells) vlmx::AttachParentChain(*cell);
  return table;
}

class SectionObject : public vlmx::CStructElem {};

TEST_F(PrintTreeTest, HeadingRowsSpansAndCellLayout) {
  Open(DocxBuilder().RawBlock(MergedTable()).Paragraph("after"));
  SectionObject sect;
  const auto table = BuildAndAttach(document, RootSection(), sect);
  EXPECT_EQ(table->m_bodyRowCount, 2);
  EXPECT_EQ(
      DumpTree(Pdf()),
      "Sect\n"
      "  Table\n"
      "    TR\n"
      "      TH Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n"
      "      TH Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n"
      "      TH Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n"
      "    TR\n"
      "      TD Table{ColSpan=2 RowSpan=1} Layout{BlockAlign=/Before}\n"
      "      TD Table{ColSpan=1 RowSpan=2} Layout{BlockAlign=/After BackgroundColor=[1 0 0]}\n"
      "    TR\n"
      "      TD Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before BorderStyle=[/None /Solid /None /None] "
      "BorderColor=[[0 0 0] [0 0 1] [0 0 0] [0 0 0]] BorderThickness=[0 1 0 0]}\n"
      "      TD Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n");
}

TEST_F(PrintTreeTest, UniformTableHasSpansOfOne) {
  Open(DocxBuilder().Table({{"a", "b"}, {"c", "d"}}, 1));
  SectionObject sect;
  const auto table = BuildAndAttach(document, RootSection(), sect);
  EXPECT_EQ(table->m_uniform, 1);
  EXPECT_EQ(DumpTree(Pdf()),
            "Sect\n"
            "  Table\n"
            "    TR\n"
            "      TH Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n"
            "      TH Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n"
            "    TR\n"
            "      TD Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n"
            "      TD Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n");
}

TEST_F(PrintTreeTest, TableOfHeadingRowsIsListedWithoutBodyRows) {
  Open(DocxBuilder().Table({{"a", "b"}}, 1));
  SectionObject sect;
  const auto table = BuildAndAttach(document, RootSection(), sect);
  ASSERT_EQ(request->docPrep->tablesWithoutBodyRows.size(), 1u);
  EXPECT_EQ(request->docPrep->tablesWithoutBodyRows.front(), table.get());
}

TEST(BorderStyleName, MapsWordLineStyles) {
  const std::pair<int32_t, std::string> cases[] = {
      {1, "Solid"},   {18, "Solid"}, {20, "Solid"},  {2, "Dotted"},  {6, "Dotted"}, {3, "Dashed"},
      {5, "Dashed"},  {7, "Double"}, {17, "Double"}, {19, "Double"}, {21, "Ridge"}, {22, "Groove"},
      {23, "Outset"}, {24, "Inset"}, {0, "None"},    {25, "None"},   {-1, "None"},
  };
  for (const auto& [style, name] : cases) EXPECT_EQ(vlmx::BorderStyleName(style), name) << style;
}

}  // namespace
}  // namespace print_tree_test
