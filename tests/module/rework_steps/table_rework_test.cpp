// The table step: binding to the Word table, merging parts over page breaks, and the descent.
#include "module/tagging/rework_steps/table_rework.h"

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/tagging_globals.h"
#include "platform/pdf/struct_read.h"
#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {
namespace {

using vlmx::ReworkTable;
using vlmx::TableReworkResult;

// Runs ReworkTable against stub services that record their calls, so a test can read both the
// returned result and what was asked of Word. The stubs capture this, which holds because services
// is a member of the same fixture and is not used after it.
class TableReworkTest : public ReworkTest {
 protected:
  void SetUp() override {
    ReworkTest::SetUp();
    vlmx::ResetDocumentTaggingTables();
    // Open hands back a reference, so this pointer does not own the context.
    tagging = &Open(DocxBuilder().Paragraph("x"));
    services.moveWordCursor = [this](vlmx::TaggingContext&, uint32_t pending) {
      movedOver.push_back(pending);
      return com::S_OK;
    };
    services.cursorParagraphLocator = [this](vlmx::TaggingContext&) { return locator; };
    // The offset counts back from the end of m_topLevelElements: 0 is the element just pushed, 1
    // the one before it. With two elements, offset 2 is past the start and yields kInvalidAtom; a
    // negative offset becomes a huge size_t and takes the same exit.
    services.ancestorType = [](const vlmx::TaggingContext& context, int32_t offset) {
      const auto& elements = context.m_topLevelElements;
      if (static_cast<size_t>(offset) >= elements.size()) return pdf::kInvalidAtom;
      return vlmx::CallHost(pdf::StructRead::Type, elements[elements.size() - 1 - offset]);
    };
    // The answer to whether the table fits one page goes out through the reference, from the
    // onePage field that a test sets beforehand.
    services.openWordTable = [this](vlmx::TaggingContext&, int32_t number, bool& one) {
      opened.push_back(number);
      one = onePage;
    };
    services.setTableLayout = [this](vlmx::TaggingContext&, pdf::Element, bool) {
      ++layouts;
      return com::S_OK;
    };
  }

  /// Meets a section-level "Table" on the page, with the Word cursor on `cursorLocator`.
  TableReworkResult Meet(const std::u16string& cursorLocator, bool pageChanged) {
    // The locator stub reads this field when ReworkTable calls it, so it has to be set before the
    // call.
    locator = cursorLocator;
    const pdf::Element table = Add("Table");
    AddMarkedContent(table, "P");
    // The table goes on the stack before the step runs, as offset 0 of ancestorType. Nothing takes
    // it off again, so a second Meet finds the earlier part still below the new one.
    tagging->m_topLevelElements.push_back(table);
    TableReworkResult result;
    EXPECT_EQ(ReworkTable(*tagging, table, pageChanged, result, services), com::S_OK);
    return result;
  }

  vlmx::TaggingContext* tagging = nullptr;
  vlmx::TableReworkServices services;
  std::u16string locator;
  bool onePage = false;
  std::vector<uint32_t> movedOver;
  std::vector<int32_t> opened;
  int layouts = 0;
};

// In "P12L4C3T2" the number after T becomes the table number 2 and the number after C the cell
// number 3. The four pending paragraphs are passed to the cursor move once and then cleared. Cell
// records and the row count left by an earlier table are emptied as well.
TEST_F(TableReworkTest, ANewWordTableIsBoundThroughTheLocatorAndOpened) {
  tagging->m_pendingParagraphs = 4;
  tagging->m_cellRecords.resize(3);
  tagging->m_rowsOnPage = 7;
  const TableReworkResult result = Meet(u"P12L4C3T2", false);

  EXPECT_EQ(result.tableNumber, 2);
  EXPECT_FALSE(result.merge);
  EXPECT_EQ(tagging->m_cellNumber, 3u);
  EXPECT_EQ(tagging->m_currentTable, 2u);
  EXPECT_EQ(movedOver, (std::vector<uint32_t>{4}));
  EXPECT_EQ(tagging->m_pendingParagraphs, 0u);
  EXPECT_EQ(opened, (std::vector<int32_t>{2}));
  EXPECT_EQ(layouts, 1);
  EXPECT_TRUE(tagging->m_cellRecords.empty());
  EXPECT_EQ(tagging->m_rowsOnPage, 0u);
}

// "P12" has no T part, so the number stays at the 2 bound by the first call. The single entry in
// opened comes from that first call: a continuation does not open the Word table again.
TEST_F(TableReworkTest, WithoutATableInTheLocatorTheElementContinuesTheCurrentTable) {
  Meet(u"P1C1T2", false);
  const TableReworkResult result = Meet(u"P12", true);
  EXPECT_EQ(result.tableNumber, 2);
  EXPECT_TRUE(result.merge);
  EXPECT_EQ(opened.size(), 1u);
}

// Both conditions are needed: the locator must name the current table, and the page must have
// changed. "P9C4T1" after table 1 merges only with pageChanged true, while "P9C1T2" starts a new
// table even across the break.
TEST_F(TableReworkTest, WithTheDynamicViewOffOnlyAPageBreakMergesTwoParts) {
  struct MergeCase {
    const char* name;
    const char16_t* second;
    bool pageChanged;
    bool merge;
  };
  for (const MergeCase& merge : {MergeCase{"same table over a page break", u"P9C4T1", true, true},
                                 MergeCase{"same table on one page", u"P9C4T1", false, false},
                                 MergeCase{"next table over a page break", u"P9C1T2", true, false}}) {
    // Clearing the current table and the stack lets the first Meet of each case bind table 1
    // afresh; otherwise it would meet the state of the previous case.
    tagging->m_currentTable = 0;
    tagging->m_topLevelElements.clear();
    Meet(u"P1C1T1", false);
    EXPECT_EQ(Meet(merge.second, merge.pageChanged).merge, merge.merge) << merge.name;
  }
  EXPECT_TRUE(vlmx::g_ContinuedElements.empty());
}

// Two kinds of continuation are told apart here. The second part, on the same page, merges but
// leaves m_sameTable at 0. The third, after a page change, sets it to 1 and loads
// m_headerRowsToDrop from m_headerRows, here 1.
TEST_F(TableReworkTest, WithTheDynamicViewPartsMergeIntoTheFirstEvenOnOnePage) {
  UseDynamicView();
  tagging->m_headerRows = 1;
  Meet(u"P1C1T1", false);
  // Kept now because later calls push further tables, and the continued element must name this
  // first part rather than the latest one.
  const pdf::Element first = tagging->m_topLevelElements.back();
  EXPECT_EQ(tagging->m_tableStackIndex, 0);

  EXPECT_TRUE(Meet(u"P5C3T1", false).merge);
  EXPECT_EQ(tagging->m_sameTable, 0);
  EXPECT_TRUE(Meet(u"P9C5T1", true).merge);
  EXPECT_EQ(tagging->m_sameTable, 1);
  EXPECT_EQ(tagging->m_headerRowsToDrop, 1u);
  ASSERT_EQ(vlmx::g_ContinuedElements.size(), 1u);
  EXPECT_EQ(vlmx::g_ContinuedElements[0].element, first);
  EXPECT_EQ(vlmx::g_ContinuedElements[0].page, 0);
}

TEST_F(TableReworkTest, WithoutAFirstPartNoContinuedElementIsRecorded) {
  UseDynamicView();
  Meet(u"P1C1T1", false);
  // An index of -1 means that no first part is known. The merge flag is still set from the
  // locator, but there is no element to record as continued.
  tagging->m_tableStackIndex = -1;
  EXPECT_TRUE(Meet(u"P5C3T1", true).merge);
  EXPECT_TRUE(vlmx::g_ContinuedElements.empty());
}

TEST_F(TableReworkTest, ATableOnOnePageIsWalkedIntoWithDetailedTaggingOrTheDynamicView) {
  struct DescentCase {
    bool dynamic;
    int32_t detailedTagging;
    bool descend;
  };
  onePage = true;
  for (const DescentCase& descent :
       {DescentCase{false, 0, false}, DescentCase{false, 1, true}, DescentCase{true, 0, true}}) {
    conversion.settings.dynamicViewOff = descent.dynamic ? 0 : 1;
    conversion.settings.setting0x56 = descent.detailedTagging;
    // Without this reset the second and third case would count as continuations of table 1 instead
    // of newly bound tables.
    tagging->m_currentTable = 0;
    const TableReworkResult result = Meet(u"P1C1T1", false);
    EXPECT_TRUE(result.onePage);
    EXPECT_EQ(result.descend, descent.descend) << descent.dynamic << descent.detailedTagging;
  }
}

TEST_F(TableReworkTest, AFailingCursorEndsTheStepWithFailure) {
  // The step is called directly here because Meet expects S_OK. The exception must not leave
  // ReworkTable: it comes back as E_FAIL, not as the E_POINTER that it carries.
  services.cursorParagraphLocator = [](vlmx::TaggingContext&) -> std::u16string {
    throw com::Error(com::E_POINTER, "no cursor");
  };
  const pdf::Element table = Add("Table");
  tagging->m_topLevelElements.push_back(table);
  TableReworkResult result;
  EXPECT_EQ(ReworkTable(*tagging, table, false, result, services), com::E_FAIL);
  IgnoreSwallowedErrors();
}

}  // namespace
}  // namespace rework_test
