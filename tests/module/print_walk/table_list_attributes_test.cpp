// The layout attributes after the pages: a table whose paragraph the pages placed gets the box
// of that content as its Layout BBox, a table without content gets none, and the kids of a list
// get their start and end indents measured from the list's box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "module/include/hft_table.h"
#include "module/include/last_error.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/element_table.h"
#include "module/structmodel/element_bbox.h"
#include "module/structmodel/lists_and_paras.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/table_elements.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "tests/module/print_walk/print_walk_fixture.h"

namespace print_walk_test {
namespace {

using ::testing::HasSubstr;
using vlmx::CallHost;

/// A left indent of half an inch.
constexpr char kIndented[] = "<w:ind w:left=\"720\"/>";
/// Where the box of a line of text may differ from what the test expects, in points.
constexpr float kTolerance = 0.01f;

// The tests hang paragraphs under tables or lists between BuildSections and TagPages: earlier, the
// section parents would overwrite the change, and later, the pass would already have run.
class TableListAttributesTest : public PrintWalkTest {
 protected:
  // Needs the element tables from PrintTwice. The index counts from 0 in the first table, and the
  // cast is unchecked, so it has to name an entry that exists and is a paragraph.
  vlmx::CParagraph& ParagraphAt(int32_t index) {
    vlmx::CStructElem* element = nullptr;
    request->docPrep->elementTables.at(0)->GetElementAt(index, &element);
    return static_cast<vlmx::CParagraph&>(*element);
  }

  /// A table of one row and one cell, the cell holding the paragraph `index` of the document.
  std::unique_ptr<vlmx::CTable> TableAround(int32_t index) {
    // Ownership runs downwards through the unique pointers, and the parent links are raw pointers
    // upwards. Moving a unique pointer does not move its object, so links set before the moves
    // stay valid. The caller has to keep the returned table alive while the pass runs, because the
    // paragraph's parent is its cell.
    auto table = std::make_unique<vlmx::CTable>();
    auto row = std::make_unique<vlmx::CRow>();
    auto cell = std::make_unique<vlmx::CCell>();
    row->m_parent = table.get();
    cell->m_parent = row.get();
    // Replaces the section that BuildSections set as the parent.
    ParagraphAt(index).m_parent = cell.get();
    row->m_cells.push_back(std::move(cell));
    table->m_rows.push_back(std::move(row));
    return table;
  }

  /// The element's "Layout" attribute object, or none.
  static std::optional<pdf::Object> LayoutOf(pdf::Element element) {
    // An element can carry attribute objects of several owners; the first one owned by Layout is
    // returned.
    for (int32_t i = 0, n = CallHost(pdf::StructRead::AttributeObjectCount, element); i < n; ++i) {
      const pdf::Object attribute = CallHost(pdf::StructRead::AttributeObjectAt, element, i);
      if (CallHost(pdf::StructRead::AttributeOwner, attribute) == vlmx::GetLayoutAtom()) return attribute;
    }
    return std::nullopt;
  }

  // Fixed numbers are 16.16, so a stored 36 * 65536 comes back as 36.0 points.
  static float NumberIn(pdf::Object dictionary, const char* key) {
    const pdf::Object value = CallHost(pdf::PdfObj::DictGet, dictionary, vlmx::MakeAtom(key));
    return pdf::FixedToFloat(CallHost(pdf::PdfObj::FixedValue, value));
  }

  static pdf::FixedRect BoxOf(pdf::Element element) {
    pdf::FixedRect box = vlmx::kEmptyFixedRect;
    vlmx::GetStructElemBBox(element, &box, {}, false);
    return box;
  }
};

TEST_F(TableListAttributesTest, ATableTakesTheBoxOfItsContentAsLayoutBBox) {
  DocxBuilder builder;
  builder.Paragraph("Before the table.").Paragraph("Inside the only cell.").Paragraph("After it.");
  PrintTwice(builder);
  BuildSections();
  const auto table = TableAround(1);
  // Creating the table is enough for the preparation to list it. It holds no paragraph, so the
  // pass has no content to take a box from.
  const auto unplaced = std::make_unique<vlmx::CTable>();
  TagPages();
  ASSERT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
  const std::string tree = StructText();
  EXPECT_THAT(tree, HasSubstr("  Table (block):\n     /BBox ["));
  EXPECT_THAT(tree,
              HasSubstr("]\n    TR\n      TD\n        P (block)\n          \"Inside the only cell.\"\n"));

  const std::optional<pdf::Object> layout = LayoutOf(table->m_element);
  ASSERT_TRUE(layout.has_value());
  const pdf::Object bbox = CallHost(pdf::PdfObj::DictGet, *layout, vlmx::MakeAtom("BBox"));
  ASSERT_EQ(CallHost(pdf::PdfObj::ArrayLength, bbox), 4);
  const pdf::FixedRect content = BoxOf(ParagraphAt(1).m_element);
  // A PDF rectangle is written left, bottom, right, top, whereas FixedRect is laid out left, top,
  // right, bottom. The values are compared as fixed numbers and must match exactly.
  const pdf::Fixed expected[4] = {content.left, content.bottom, content.right, content.top};
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(CallHost(pdf::PdfObj::FixedValue, CallHost(pdf::PdfObj::ArrayGet, bbox, i)), expected[i]) << i;
  // Without these two checks, an empty box on both sides would pass the comparison above.
  EXPECT_LT(content.left, content.right);
  EXPECT_LT(content.bottom, content.top);
  EXPECT_FALSE(LayoutOf(unplaced->m_element).has_value());
}

TEST_F(TableListAttributesTest, ListKidsGetTheirIndentsFromTheListsBox) {
  DocxBuilder builder;
  builder.Paragraph("A long first item of the list, wider than the second.");
  builder.StyledParagraph("", {"Indented item."}, kIndented);
  PrintTwice(builder);
  BuildSections();
  // Both paragraphs get the list as parent, so its box spans the two lines. The first is the wider
  // and starts further left, which makes its edges the list's edges and both its indents 0.
  const auto list = std::make_unique<vlmx::CListsAndParas>();
  ParagraphAt(0).m_parent = list.get();
  ParagraphAt(1).m_parent = list.get();
  TagPages();
  ASSERT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
  EXPECT_THAT(StructText(),
              HasSubstr("Sect\n  L (block)\n    P (block):\n       /EndIndent 0\n       /StartIndent 0\n"));

  const pdf::FixedRect first = BoxOf(ParagraphAt(0).m_element);
  const pdf::FixedRect second = BoxOf(ParagraphAt(1).m_element);
  const std::optional<pdf::Object> firstLayout = LayoutOf(ParagraphAt(0).m_element);
  const std::optional<pdf::Object> secondLayout = LayoutOf(ParagraphAt(1).m_element);
  ASSERT_TRUE(firstLayout.has_value());
  ASSERT_TRUE(secondLayout.has_value());
  EXPECT_FLOAT_EQ(NumberIn(*firstLayout, "StartIndent"), 0.0f);
  EXPECT_FLOAT_EQ(NumberIn(*firstLayout, "EndIndent"), 0.0f);
  // The indent of 720 is in twentieths of a point, and 720 / 20 gives 36 points.
  EXPECT_NEAR(NumberIn(*secondLayout, "StartIndent"), 36.0f, 1.0f);
  // The list's right edge is that of the first paragraph, so the second's end indent is the
  // distance between the two right edges: with edges at 340 and 150 it would be 190.
  EXPECT_NEAR(NumberIn(*secondLayout, "EndIndent"), pdf::FixedToFloat(first.right - second.right),
              kTolerance);
  EXPECT_GT(NumberIn(*secondLayout, "EndIndent"), 0.0f);
}

TEST_F(TableListAttributesTest, AnObjectDeletedBeforeThePassIsNoLongerListed) {
  DocxBuilder builder;
  builder.Paragraph("Only paragraph.");
  PrintTwice(builder);
  vlmx::DocPrepContext& preparation = *request->docPrep;
  // Neither object is passed to the preparation, yet each is listed there once it is constructed,
  // as the two size checks confirm.
  auto table = std::make_unique<vlmx::CTable>();
  auto list = std::make_unique<vlmx::CListsAndParas>();
  // This list is filled by hand, so the test also covers a table that is entered in two lists at
  // once.
  preparation.tablesWithoutBodyRows.push_back(table.get());
  ASSERT_EQ(preparation.tables.size(), 1u);
  ASSERT_EQ(preparation.lists.size(), 1u);
  table.reset();
  list.reset();
  EXPECT_TRUE(preparation.tables.empty());
  EXPECT_TRUE(preparation.lists.empty());
  EXPECT_TRUE(preparation.tablesWithoutBodyRows.empty());
  BuildSections();
  // The pass runs after the objects are gone; a pointer left in one of the lists would lead it to
  // freed memory.
  TagPages();
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
}

}  // namespace
}  // namespace print_walk_test
