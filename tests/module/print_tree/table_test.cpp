// Word tables as Table, TR and TD/TH objects with the cells' table and layout attributes.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/border_style_name.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/table_elements.h"
#include "module/tagging/print/attach_chain.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "tests/module/print_tree/print_tree_fixture.h"
#include "tests/module/print_tree/tree_dump.h"

namespace print_tree_test {
namespace {

// Builds one Word cell. Both arguments go into the XML unescaped, so the properties must be
// complete elements in the order w:tcPr expects and the text must hold no markup characters. Empty
// text still yields a paragraph, which Word needs in a cell.
std::string Cell(const std::string& text, const std::string& properties = "") {
  return "<w:tc><w:tcPr>" + properties + "</w:tcPr><w:p><w:r><w:t>" + text + "</w:t></w:r></w:p></w:tc>";
}
// Cell widths of type dxa are in twentieths of a point, so 2000 gives the 100-point column.
std::string Width(int twips) { return R"(<w:tcW w:w=")" + std::to_string(twips) + R"(" w:type="dxa"/>)"; }

/// A heading row of three 100-point cells; a two-column cell and a cell merged down over the
/// last row, aligned to the bottom and shaded red; a last row with a bottom border on one cell.
/// Under the default table look the first cell of each body row heads its row.
std::string MergedTable() {
  const std::string w = Width(2000);
  // The widths must agree with the grid: three columns of 2000 make the table's 6000, and the
  // spanning cell takes 4000. The last row still holds a third, empty cell whose bare vMerge
  // continues the merge begun by "tall"; without it the merge would not reach down.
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
  // The table keeps a plain pointer to the section object, so the caller's section must outlive
  // the returned table. The tests declare the section first, which makes it the last to be
  // destroyed.
  auto table = std::make_unique<vlmx::CTable>();
  // The section object takes over the element already in the document's tree and is marked
  // attached before any cell is handled. The chain built upwards from a cell therefore joins that
  // element, and the dumps show a single Sect.
  sectionObject.m_element = section;
  sectionObject.m_attached = 1;
  table->m_parent = &sectionObject;
  // Word collections count from one, so this is the first table.
  table->BuildFromWordTable(document.Tables().Item(1));
  // Cells are attached row by row and left to right. The expected dumps rely on this order for
  // their TR, TH and TD lines.
  for (auto& row : table->m_rows)
    for (auto& cell : row->m_cells) vlmx::AttachParentChain(*cell);
  return table;
}

class SectionObject : public vlmx::CStructElem {};

// Follows one table through spans, scopes and layout. A heading-row cell has its Scope before the
// spans, while a cell heading a body row has Scope in a further Table attribute object after
// Layout, so the order of the attribute objects is part of what is checked.
TEST_F(PrintTreeTest, HeadingRowsSpansAndCellLayout) {
  Open(DocxBuilder().RawBlock(MergedTable()).Paragraph("after"));
  SectionObject sect;
  const auto table = BuildAndAttach(document, RootSection(), sect);
  // Three rows less the one marked as a heading.
  EXPECT_EQ(table->m_bodyRowCount, 2);
  // The merged cell covers rows two and three, giving RowSpan=2, and its bottom alignment becomes
  // /After. Fill FF0000 becomes [1 0 0]. The border arrays run before, after, start, end, so the
  // bottom border fills the second place: size 8 is in eighths of a point, hence thickness 1, and
  // 0000FF becomes [0 0 1]. The cell continuing the merge still appears, as a TD with spans of
  // one.
  EXPECT_EQ(
      DumpTree(Pdf()),
      "Sect\n"
      "  Table\n"
      "    TR\n"
      "      TH Table{Scope=/Column} Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n"
      "      TH Table{Scope=/Column} Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n"
      "      TH Table{Scope=/Column} Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n"
      "    TR\n"
      "      TH Table{ColSpan=2 RowSpan=1} Layout{BlockAlign=/Before} Table{Scope=/Row}\n"
      "      TD Table{ColSpan=1 RowSpan=2} Layout{BlockAlign=/After BackgroundColor=[1 0 0]}\n"
      "    TR\n"
      "      TH Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before BorderStyle=[/None /Solid /None /None] "
      "BorderColor=[[0 0 0] [0 0 1] [0 0 0] [0 0 0]] BorderThickness=[0 1 0 0]} Table{Scope=/Row}\n"
      "      TD Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n");
}

// Without merged cells the table counts as uniform, yet the span attributes are still written out
// as ones. The top left cell heads its column, not its row, because it lies in the heading row.
TEST_F(PrintTreeTest, UniformTableHasSpansOfOne) {
  Open(DocxBuilder().Table({{"a", "b"}, {"c", "d"}}, 1));
  SectionObject sect;
  const auto table = BuildAndAttach(document, RootSection(), sect);
  EXPECT_EQ(table->m_uniform, 1);
  EXPECT_EQ(DumpTree(Pdf()),
            "Sect\n"
            "  Table\n"
            "    TR\n"
            "      TH Table{Scope=/Column} Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n"
            "      TH Table{Scope=/Column} Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n"
            "    TR\n"
            "      TH Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before} Table{Scope=/Row}\n"
            "      TD Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n");
}

// The sole row is a heading row, so no body row remains. The request's list must then hold this
// very table object, which is why addresses are compared.
TEST_F(PrintTreeTest, TableOfHeadingRowsIsListedWithoutBodyRows) {
  Open(DocxBuilder().Table({{"a", "b"}}, 1));
  SectionObject sect;
  const auto table = BuildAndAttach(document, RootSection(), sect);
  ASSERT_EQ(request->docPrep->tablesWithoutBodyRows.size(), 1u);
  EXPECT_EQ(request->docPrep->tablesWithoutBodyRows.front(), table.get());
}

/// A floating text box whose text is the given blocks.
std::string TextBoxParagraph(const std::string& content) {
  // Offsets and extents are in EMU, 914400 to the inch: the box sits one inch from the page's left
  // and top edges and measures 5 by 2 inches.
  return "<w:p><w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"3\"><wp:positionH "
         "relativeFrom=\"page\">"
         "<wp:posOffset>914400</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"page\">"
         "<wp:posOffset>914400</wp:posOffset></wp:positionV><wp:extent cx=\"4572000\" cy=\"1828800\"/>"
         "<wp:wrapNone/><wp:docPr id=\"7\" name=\"Text Box 7\"/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:cNvSpPr "
         "txBox=\"1\"/><wps:txbx><w:txbxContent>" +
         content +
         "</w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor>"
         "</w:drawing></w:r></w:p>";
}

TEST_F(PrintTreeTest, TextBoxTablesAreBuiltUnderTheirStory) {
  // This second table marks no heading row, but its one cell is still expected as a column header
  // further down.
  const std::string second =
      "<w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr>" + Cell("x") + "</w:tr></w:tbl>";
  // The empty paragraph keeps the two tables apart, since Word joins tables that touch. The
  // closing paragraph gives the story text outside its tables, so the list of paragraphs exists as
  // well.
  Open(DocxBuilder().RawBlock(
      TextBoxParagraph(MergedTable() + "<w:p/>" + second + "<w:p><w:r><w:t>end</w:t></w:r></w:p>")));
  vlmx::CNonInlineShape box;
  box.m_isTextBox = 1;
  box.m_parent = &box;
  box.BuildFromRange(document.Shapes().Item(1).TextFrame().TextRange());
  box.SetTypeFromString(u"TextBox");
  ASSERT_EQ(box.m_tables.size(), 2u);
  ASSERT_NE(box.m_listsAndParas, nullptr);
  for (auto& table : box.m_tables)
    for (auto& row : table->m_rows)
      for (auto& cell : row->m_cells) vlmx::AttachParentChain(*cell);
  EXPECT_EQ(box.m_attached, 0);  // a story is its own parent: the page tagging places it
  // The box hangs under no parent element, so a dump from the document's root would miss it; the
  // dump starts at its own element.
  const std::string story = DumpElement(box.m_element);
  // Compares the story up to its first body row. If that row is missing, find gives npos, substr
  // returns the whole story and the comparison fails with the full text shown.
  EXPECT_EQ(story.substr(0, story.find("    TR\n      TH Table{ColSpan=2")),
            "TextBox\n"
            "  Table\n"
            "    TR\n"
            "      TH Table{Scope=/Column} Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n"
            "      TH Table{Scope=/Column} Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n"
            "      TH Table{Scope=/Column} Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before}\n")
      << story;
  EXPECT_NE(story.find("      TH Table{ColSpan=2 RowSpan=1} Layout{BlockAlign=/Before} Table{Scope=/Row}"),
            std::string::npos)
      << story;
  // Matches the small table by its single cell directly below a Table and TR line. The merged
  // table cannot match, because its first cell has the Scope ahead of the spans.
  EXPECT_NE(story.find("  Table\n    TR\n      TH Table{ColSpan=1 RowSpan=1} Layout{BlockAlign=/Before} "
                       "Table{Scope=/Column}\n"),
            std::string::npos)
      << story;
}

TEST_F(PrintTreeTest, ShapeAltTextDropsTheMarkingsMarker) {
  Open(DocxBuilder().RawBlock(TextBoxParagraph("<w:p/>")));
  const word::Shape shape = document.Shapes().Item(1);
  // The marker is removed when the text begins with it: "___PendVLMXTSChart" leaves "Chart", and
  // the marker alone leaves nothing. Further inside the text it stays.
  const std::pair<std::u16string, std::u16string> cases[] = {{u"___PendVLMXTSChart", u"Chart"},
                                                             {u"___PendVLMXTS", u""},
                                                             {u"A ___PendVLMXTS", u"A ___PendVLMXTS"},
                                                             {u"", u""}};
  // The empty case must stay last, because the shape keeps the text it was given and the check
  // after the loop depends on it.
  for (const auto& [stored, described] : cases) {
    shape.SetAlternativeText(stored);
    EXPECT_EQ(vlmx::ShapeAltText(shape), described);
  }
  vlmx::CNonInlineShape object;
  vlmx::SetShapeAltText(object, shape);  // the empty text of the last case
  // Empty text must add no /Alt at all, not an empty one.
  EXPECT_FALSE(vlmx::CallHost(pdf::StructRead::HasAltText, object.m_element));
  shape.SetAlternativeText(u"___PendVLMXTSChart");
  vlmx::SetShapeAltText(object, shape);
  // The value is UTF-16BE with a byte order mark. The explicit length of 13 counts the
  // parenthesis, the two mark bytes and five characters of two bytes; without it the string would
  // end at the first zero byte.
  EXPECT_EQ(DumpValue(vlmx::CallHost(pdf::PdfObj::DictGet, object.m_element, vlmx::MakeAtom("Alt"))),
            std::string("(\xFE\xFF\0C\0h\0a\0r\0t", 13) + ")");
}

TEST(BorderStyleName, MapsWordLineStyles) {
  // Several Word styles share one PDF name, for example 7, 17 and 19 for Double. Zero, the
  // negative number and 25, one past the last mapped style, fall back to None.
  const std::pair<int32_t, std::string> cases[] = {
      {1, "Solid"},   {18, "Solid"}, {20, "Solid"},  {2, "Dotted"},  {6, "Dotted"}, {3, "Dashed"},
      {5, "Dashed"},  {7, "Double"}, {17, "Double"}, {19, "Double"}, {21, "Ridge"}, {22, "Groove"},
      {23, "Outset"}, {24, "Inset"}, {0, "None"},    {25, "None"},   {-1, "None"},
  };
  for (const auto& [style, name] : cases) EXPECT_EQ(vlmx::BorderStyleName(style), name) << style;
}

}  // namespace
}  // namespace print_tree_test
