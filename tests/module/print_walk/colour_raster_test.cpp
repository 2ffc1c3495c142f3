// The colour-id raster of a page: its size, clipping at its edges, the neighbour search and the
// element lookup through the element tables.
#include <gtest/gtest.h>

#include <memory>

#include "module/include/hft_table.h"
#include "module/marking/color_ids.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/element_table.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/table_elements.h"
#include "module/tagging/print/colour_raster.h"
#include "module/tagging/print/element_lookup.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/pdf/doc_model.h"
#include "tests/module/print_walk/print_walk_fixture.h"

namespace print_walk_test {
namespace {

// The packed form in which a sample returns a fill of 7, 0, 0.
constexpr int32_t kRed = vlmx::PackColor(7, 0, 0);

// Holds a record with a raster for one empty page, plus element tables that tests fill by colour
// index. Painting goes straight into the raster, so no page is rendered.
class ColourRasterTest : public PrintWalkTest {
 protected:
  void SetUp() override {
    PrintWalkTest::SetUp();
    request->pdfDocument = MakePdf("");
    request->pdfObjDocument = vlmx::CallHost(pdf::DocModel::ObjDocumentOf, request->pdfDocument);
    record.m_page = vlmx::CallHost(pdf::DocModel::AcquirePage, request->pdfDocument, 0);
    record.m_pageIndex = 0;
    // The page must be acquired first, since the raster is sized from it.
    record.AllocateRaster();
    vlmx::DocPrepContext& preparation = *request->docPrep;
    preparation.SetPageCount(1);
    preparation.CreateElementTables();
    // Elements are added for page 0, so each table needs its chunk for that page beforehand.
    for (const auto& table : preparation.elementTables) table->AppendPageChunk(0);
  }
  void TearDown() override {
    // The page is given back before the base class tears down, and the handle is cleared so that
    // the record no longer refers to it.
    vlmx::CallHost(pdf::DocModel::ReleasePage, record.m_page);
    record.m_page = {};
    PrintWalkTest::TearDown();
  }
  /// A paragraph of colour index `index` in table 0.
  vlmx::CParagraph& AddParagraph(int32_t index) {
    auto* paragraph = new vlmx::CParagraph();
    request->docPrep->elementTables.front()->AddElement(vlmx::ColorFromIndex(index), 0, paragraph);
    return *paragraph;
  }
  // Drops the colour and direction the lookup also reports; null means that no element was found.
  vlmx::CStructElem* Lookup(double x, double y) {
    vlmx::CStructElem* found = nullptr;
    int32_t colour = 0;
    int32_t direction = 0;
    vlmx::LookupElementAtPoint(record, x, y, found, colour, direction);
    return found;
  }

  vlmx::PageTagRecord record;
};

TEST_F(ColourRasterTest, ALetterPageGetsNineByTwelveInchesOfSamples) {
  EXPECT_EQ(record.m_rasterDpi, 72);
  // The sheet's 8.5 by 11 inches are sampled as 9 by 12: 9 * 72 = 648 and 12 * 72 = 864.
  EXPECT_EQ(record.m_rasterWidth, 648);
  EXPECT_EQ(record.m_rasterHeight, 864);
  EXPECT_EQ(vlmx::SampleRaster(record, 100, 100), 0);
}

TEST_F(ColourRasterTest, PaintsAreClippedToTheRaster) {
  vlmx::FillRasterRect(record, 640, 10, 700, 12, 7, 0, 0);  // past the right edge
  vlmx::FillRasterRect(record, 700, 20, 720, 22, 7, 0, 0);  // wholly right of the raster
  vlmx::FillRasterRect(record, 5, 860, 8, 900, 7, 0, 0);    // past the top
  // The far edges of a fill are included, as (646, 12) shows. Clipping leaves column 647
  // unpainted, while the top row 863 is painted. Samples outside the raster, such as x = -1 or y =
  // 864, read as 0.
  const struct {
    int32_t x, y, colour;
  } samples[] = {{640, 10, kRed}, {646, 12, kRed}, {647, 11, 0}, {646, 20, 0}, {-1, 10, 0},
                 {648, 10, 0},    {6, 863, kRed},  {6, 859, 0},  {6, 864, 0}};
  for (const auto& sample : samples)
    EXPECT_EQ(vlmx::SampleRaster(record, sample.x, sample.y), sample.colour) << sample.x << "," << sample.y;
}

TEST_F(ColourRasterTest, TheNeighbourSearchLooksBesideThenBelowAndAbove) {
  // A single line of samples at y = 10, from x = 50 to 60, so each search below has a known
  // distance to it.
  vlmx::FillRasterRect(record, 50, 10, 60, 10, 7, 0, 0);
  int32_t direction = 0;
  EXPECT_EQ(vlmx::FindNeighbourColour(record, 62.0, 10.0, direction), kRed) << "two samples left";
  EXPECT_EQ(direction, 0);
  // The point lies one above the painted line; -1 reports the step down.
  EXPECT_EQ(vlmx::FindNeighbourColour(record, 55.0, 11.0, direction), kRed) << "the line below";
  EXPECT_EQ(direction, -1);
  EXPECT_EQ(vlmx::FindNeighbourColour(record, 55.0, 30.0, direction), 0);
  EXPECT_EQ(direction, 2) << "reaching two above sets 2 whatever it finds";
}

TEST_F(ColourRasterTest, TheLookupFindsTheParagraphOfTheColourUnlessItsRowRefusesIt) {
  vlmx::CParagraph& plain = AddParagraph(1);
  vlmx::CParagraph& inRefusedRow = AddParagraph(2);
  vlmx::CRow row;
  row.m_header = 1;
  vlmx::CCell cell;
  // The second paragraph hangs in a cell of a heading row and is already attached. The lookup
  // climbs these parents and answers null, although the colour itself is known.
  cell.m_parent = &row;
  inRefusedRow.m_parent = &cell;
  inRefusedRow.m_attached = 1;
  const int32_t first = vlmx::ColorFromIndex(1);
  const int32_t second = vlmx::ColorFromIndex(2);
  // Splits the packed colour into red, green and blue, lowest byte first.
  vlmx::FillRasterRect(record, 10, 10, 20, 12, first & 0xFF, first >> 8 & 0xFF, first >> 16 & 0xFF);
  vlmx::FillRasterRect(record, 10, 30, 20, 32, second & 0xFF, second >> 8 & 0xFF, second >> 16 & 0xFF);
  vlmx::FillRasterRect(record, 10, 50, 20, 52, 255, 255, 255);  // above every table's ids
  EXPECT_EQ(Lookup(15, 11), &plain);
  // Colour index 1 is the table's first paragraph, at position 0. This is checked before the later
  // lookups can change it.
  EXPECT_EQ(record.m_lastParagraphIndex, 0);
  EXPECT_EQ(Lookup(15, 31), nullptr);
  EXPECT_EQ(Lookup(15, 51), nullptr);
  // The fill ends at y = 12, so y = 13 is unpainted itself.
  EXPECT_EQ(Lookup(15, 13), &plain) << "a miss by a sample finds the line below";
}

}  // namespace
}  // namespace print_walk_test
