// The attach pass: elements that received content on a page go into the structure tree with
// their ancestors and sections, empty elements by their parents' rules, floating shapes after
// their anchors, and tables without a body row get one empty row.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/media/c3d_data.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/section.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/table_elements.h"
#include "module/tagging/print/filled_paragraphs.h"
#include "module/tagging/print/page_attach.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "tests/module/print_page/print_page_fixture.h"

namespace print_page_test {
namespace {

using vlmx::CallHost;

class PageAttachTest : public PrintPageTest {
 protected:
  // Prepares what an attach needs: a page, the element tables, and a structure tree whose root has
  // one section. Elements without a parent of their own end up in that section.
  void SetUp() override {
    PrintPageTest::SetUp();
    AddPage("");
    request->docPrep->CreateElementTables();
    auto section = std::make_unique<vlmx::CSection>();
    pdf::Element root;
    CallHost(pdf::StructWrite::CreateRoot, request->pdfDocument, &root);
    // Comes before the push_back below, which moves the pointer away and leaves `section` null.
    CallHost(pdf::StructWrite::InsertRootKid, root, section->m_element, pdf::kInsertLast);
    request->docPrep->sections.push_back(std::move(section));
  }

  /// A paragraph of element table 0 under `parent`, with or without content on the page.
  vlmx::CParagraph* Paragraph(vlmx::CStructElem* parent, bool content) {
    auto* paragraph = new vlmx::CParagraph();
    paragraph->m_parent = parent;
    SetContent(*paragraph, content);
    request->docPrep->elementTables[0]->AddElement(0, 0, paragraph);
    return paragraph;
  }
  // Sets only the starting state: a paragraph made empty here can still be filled later with
  // MarkParagraphFilled.
  static void SetContent(vlmx::CParagraph& paragraph, bool content) {
    if (content)
      vlmx::MarkParagraphFilled(paragraph);
    else
      paragraph.m_containerFlag = 1;
  }

  /// Runs the pass as page `index` of `pages`.
  void Attach(int32_t index, int32_t pages) {
    // Replaces the index and count that AddPage set, so one PDF page can serve as any page of a
    // longer print. The last page is the one whose index is `pages` - 1.
    pageRecord.m_pageIndex = index;
    request->docPrep->pageCount = pages;
    vlmx::AttachPageElements(pageRecord);
  }

  // The whole tree as text, with kids in brackets after their parent, so one comparison covers
  // both nesting and order.
  std::string Tree() { return DumpTree(request->pdfDocument); }
};

TEST_F(PageAttachTest, AParagraphInACellBringsItsChainOnceAndItsLinksOnEveryPage) {
  vlmx::CTable table;
  vlmx::CRow row;
  vlmx::CCell cell;
  // The parents are linked by hand from cell to row to table. The table has no parent, so the
  // chain ends at the section.
  row.m_parent = &table;
  cell.m_parent = &row;
  vlmx::CParagraph* first = Paragraph(&cell, true);
  Attach(0, 2);
  EXPECT_EQ(Tree(), "Sect[Table[TR[TD[P]]]]");

  vlmx::CHyperlink record(false);
  record.m_destinationPage = 0;
  // The link is added after its paragraph went into the tree, and the paragraph is not filled
  // again. The second pass must still turn the link's rectangle into an annotation.
  vlmx::CHyperlink* link = first->AddHyperlinkCopy(record);
  link->m_linkKind = vlmx::link_kind::CrossReference;
  link->m_rects.push_back({72, 712, 120, 700});
  Paragraph(&cell, true);
  Attach(1, 2);
  // The second paragraph joins the cell that is already in the tree; a second table, row or cell
  // would show here.
  EXPECT_EQ(Tree(), "Sect[Table[TR[TD[P P]]]]");
  EXPECT_EQ(Annotations(), 1);
}

TEST_F(PageAttachTest, AnElementWithoutParentGoesUnderItsSection) {
  Paragraph(nullptr, true);
  Paragraph(nullptr, false);  // empty and without parent: never
  // Page 0 of 1 is also the last page, so the empty paragraph is left out even when no later page
  // could take it.
  Attach(0, 1);
  EXPECT_EQ(Tree(), "Sect[P]");
}

TEST_F(PageAttachTest, APageBeforeTheLastTakesWhatItFilledInTableOrder) {
  vlmx::CParagraph* heading = Paragraph(nullptr, false);
  heading->SetTypeName(u"H1");
  vlmx::CParagraph* body = Paragraph(nullptr, false);
  // Filled in the order body, heading, body. The tree is expected to follow the table instead,
  // with the heading first and the body once.
  vlmx::MarkParagraphFilled(*body);
  vlmx::MarkParagraphFilled(*heading);
  vlmx::MarkParagraphFilled(*body);
  Attach(0, 2);
  EXPECT_EQ(Tree(), "Sect[H1 P]");
}

TEST_F(PageAttachTest, EmptyElementsFollowTheirCellsRules) {
  // m_paragraphStartIndex 1; elements 0, 1, 2 each alone in an unattached cell. A cell before
  // the start index lies on this page or an earlier one and goes on at once.
  const struct {
    // Each row gives the type of all three cells, whether the page is the last one, and the
    // expected result for elements 0, 1 and 2. On a page before the last, an element at the start
    // index goes on in a TD but waits in a TH, and a TOC holds back all three.
    const char* cellType;
    bool lastPage;
    bool attached[3];
  } cases[] = {
      {"TD", false, {true, true, false}},  {"TD", true, {true, true, true}},
      {"TH", false, {true, false, false}}, {"TH", true, {true, true, true}},
      {"TOC", true, {true, true, true}},   {"TOC", false, {false, false, false}},
  };
  for (const auto& c : cases) {
    // Brings the indices back to 0, 1 and 2 for each case and drops the paragraphs of the case
    // before, whose cells no longer exist.
    request->docPrep->elementTables[0]->Clear();
    std::vector<std::unique_ptr<vlmx::CCell>> cells;
    std::vector<vlmx::CParagraph*> paragraphs;
    for (int i = 0; i < 3; ++i) {
      cells.push_back(std::make_unique<vlmx::CCell>());
      // The type is changed on the PDF element itself, so one class of cell can serve for all
      // three types.
      CallHost(pdf::StructWrite::SetType, cells.back()->m_element, vlmx::MakeAtom(c.cellType));
      paragraphs.push_back(Paragraph(cells.back().get(), false));
    }
    pageRecord.m_paragraphStartIndex = 1;
    // Of two pages, index 1 is the last and index 0 is not.
    Attach(c.lastPage ? 1 : 0, 2);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(paragraphs[static_cast<size_t>(i)]->m_attached != 0, c.attached[i])
          << c.cellType << (c.lastPage ? " last page, element " : " element ") << i;
  }
}

TEST_F(PageAttachTest, ATableWithoutBodyRowsGetsOneEmptyRowWhateverThePageCount) {
  vlmx::CTable table;
  request->docPrep->tablesWithoutBodyRows.push_back(&table);
  // All three pages run the pass over the same table, so a row added per page would show up as
  // three.
  for (int32_t page = 0; page < 3; ++page) Attach(page, 3);
  EXPECT_EQ(DumpElement(table.m_element), "Table[TR]");
}

TEST_F(PageAttachTest, FloatingShapesFollowTheirAnchorWithTheir3DElement) {
  vlmx::CParagraph* anchor = Paragraph(nullptr, true);
  anchor->SetAnchoredShape(1);
  // The chain runs anchored, empty, loose. Only the first and last are marked as having content,
  // so the walk must pass over the middle one and still reach the end.
  vlmx::CNonInlineShape anchored, loose, empty;
  anchored.m_anchorParagraph = anchor;
  anchored.m_empty = 0;
  anchored.m_3dData = std::make_unique<vlmx::C3DData>(0.0f, 0.0f, 10.0f, 10.0f, true);
  // A square of ten units in fixed-point numbers, with the top edge given before the bottom one.
  const pdf::FixedRect rect{0, 10 * pdf::kFixedOne, 10 * pdf::kFixedOne, 0};
  anchored.m_3dData->m_annotation = CallHost(pdf::DocModel::CreateAnnotation, pageRecord.m_page,
                                             pdf::kAfterLast, vlmx::MakeAtom("3D"), &rect);
  loose.m_empty = 0;
  anchored.m_nextShape = &empty;
  empty.m_nextShape = &loose;
  pageRecord.m_floatingShapes = &anchored;
  Paragraph(nullptr, true);
  Attach(0, 1);
  // The anchored shape comes right after its anchor and before the second paragraph, with the
  // annotation's element inside it. The shape without an anchor follows after the paragraphs.
  EXPECT_EQ(Tree(), "Sect[P Shape[Annot] P Shape]");
  EXPECT_EQ(empty.m_attached, 0);
}

}  // namespace
}  // namespace print_page_test
