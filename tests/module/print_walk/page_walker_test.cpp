// The page walker on small hand-made prints: an output page with floating shapes keeps every
// object when the comparison page is empty, and a run split before the body range is placed
// once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "module/include/hft_table.h"
#include "module/marking/color_ids.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/element_table.h"
#include "module/marking/transparency_record.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/page_steps.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/page_walker.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/records.h"
#include "tests/module/print_walk/print_walk_fixture.h"
#include "tests/support/thread_clock.h"

namespace print_walk_test {
namespace {

/// The fill operator of a colour id.
std::string Fill(int32_t colour) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f %.6f %.6f rg ", (colour & 0xFF) / 255.0,
                (colour >> 8 & 0xFF) / 255.0, (colour >> 16 & 0xFF) / 255.0);
  return text;
}

class PageWalkerTest : public PrintWalkTest {
 protected:
  void SetUp() override {
    PrintWalkTest::SetUp();
    request->settings.wordMajorVersion = 8;  // no undo list to clear: there is no Word document
    vlmx::DocPrepContext& preparation = *request->docPrep;
    preparation.SetPageCount(1);
    preparation.CreateElementTables();
    for (const auto& table : preparation.elementTables) table->AppendPageChunk(0);
  }
  void TearDown() override {
    record.reset();
    PrintWalkTest::TearDown();
  }

  /// Makes the two prints; a floating shape far from their text asks for the three-part walk.
  void MakePrints(const std::string& output, const std::string& comparison) {
    request->pdfDocument = MakePdf(output);
    request->pdfObjDocument = vlmx::CallHost(pdf::DocModel::ObjDocumentOf, request->pdfDocument);
    request->secondPdfDocument = MakePdf(comparison);
    shape = std::make_unique<vlmx::CNonInlineShape>();
    shape->m_box[0] = 500;
    shape->m_box[1] = 20;
    shape->m_box[2] = 600;
    shape->m_box[3] = 60;
    request->docPrep->floatingShapePages = {shape.get()};
  }

  /// Opens the prints' first pages in a record, walks them and gives the rebuilt page's text.
  std::string Walk() {
    record = std::make_unique<vlmx::PageTagRecord>();
    record->SetPageIndex(0);
    request->docPrep->currentPage = record.get();
    record->PreparePage();
    vlmx::WalkPrintedPage(vlmx::PlainPageSteps(), *record);
    const std::string text = ContentText(record->m_pageContent);
    request->docPrep->currentPage = nullptr;
    record->ReleasePage();
    return text;
  }

  std::unique_ptr<vlmx::CNonInlineShape> shape;
  std::unique_ptr<vlmx::PageTagRecord> record;
};

std::string TabOrder(pdf::Page page) {
  const pdf::Object tabs = vlmx::CallHost(
      pdf::PdfObj::DictGet, vlmx::CallHost(pdf::DocModel::PageDictionary, page), vlmx::MakeAtom("Tabs"));
  if (vlmx::CallHost(pdf::PdfObj::Type, tabs) != pdf::ObjectType::Name) return "none";
  return vlmx::AtomText(vlmx::CallHost(pdf::PdfObj::NameAtom, tabs));
}

TEST_F(PageWalkerTest, PagesGetTheStructureTabOrderFromVersionOneFiveOn) {
  for (const auto& [major, minor, expected] :
       {std::tuple{1, 4, "none"}, std::tuple{1, 5, "S"}, std::tuple{1, 7, "S"}, std::tuple{2, 0, "none"}}) {
    request->pdfVersionMajor = static_cast<uint16_t>(major);
    request->pdfVersionMinor = static_cast<uint16_t>(minor);
    MakePrints("BT /F1 12 Tf 72 700 Td (Hello) Tj ET", "");
    vlmx::PageTagRecord page;
    page.SetPageIndex(0);
    page.PreparePage();
    EXPECT_EQ(TabOrder(page.m_page), expected) << major << "." << minor;
    page.ReleasePage();
  }
}

TEST_F(PageWalkerTest, AnEmptyComparisonPageLosesNoObjectOfTheOutput) {
  MakePrints("BT /F1 12 Tf 72 700 Td (Hello) Tj ET 0 0 1 rg 100 100 50 50 re f", "");
  EXPECT_EQ(Walk(), "Hello[path]");
}

TEST_F(PageWalkerTest, ARunSplitBeforeTheBodyIsPlacedOnce) {
  const int32_t paragraph = vlmx::ColorFromIndex(1);
  const int32_t frameText = vlmx::ColorFromIndex(2501);
  const int32_t otherFrameText = vlmx::ColorFromIndex(2502);
  // The comparison's first run lies on two colours (the next run covers its second half), so
  // the walk before the body splits it; the body starts two runs later, in the same object,
  // and ends in the next object.
  const std::string comparison =
      "BT /F1 12 Tf 1 0 0 1 72 700 Tm " + Fill(frameText) + "(AB) Tj 1 0 0 1 80 700 Tm " +
      Fill(otherFrameText) + "(B) Tj 1 0 0 1 89 700 Tm " + Fill(paragraph) +
      "(CD) Tj ET BT /F1 12 Tf 72 680 Td " + Fill(paragraph) + "(EF) Tj (GH) Tj ET";
  const std::string output =
      "BT /F1 12 Tf 1 0 0 1 72 700 Tm (AB) Tj 1 0 0 1 80 700 Tm (B) Tj 1 0 0 1 89 700 Tm (CD) Tj ET "
      "BT /F1 12 Tf 72 680 Td (EF) Tj (GH) Tj ET";
  MakePrints(output, comparison);
  request->docPrep->elementTables.front()->AddElement(paragraph, 0, new vlmx::CParagraph());
  EXPECT_EQ(Walk(), "ABBCDEFGH");
}

TEST_F(PageWalkerTest, AListItemSplitsIntoItsLabelAndItsBody) {
  const int32_t item = vlmx::ColorFromIndex(1);
  const std::string runs = "1 0 0 1 72 700 Tm (1.) Tj 1 0 0 1 90 700 Tm (Item) Tj ET";
  // A label of no characters (its count never set) is done before it starts.
  for (const auto& [labelCharacters, expected] :
       {std::pair<uint64_t, const char*>{2, "LI(Lbl(1.) LBody(P(Item)))"}, {0, "LI(LBody(P(1.Item)))"}}) {
    MakePrints("BT /F1 12 Tf " + runs, "BT /F1 12 Tf 0 0 0 rg " + runs.substr(0, runs.find("1 0 0 1 90")) +
                                           Fill(item) + runs.substr(runs.find("1 0 0 1 90")));
    auto* listItem = new vlmx::CParagraph();
    listItem->SetTypeName(u"LI");
    listItem->EditListItem().labelCharacters = labelCharacters;
    listItem->EditListItem().bodyTypeName = u"P";
    vlmx::CElementTable& paragraphs = *request->docPrep->elementTables.front();
    paragraphs.Clear();
    if (paragraphs.PageChunkCount() == 0) paragraphs.AppendPageChunk(0);
    paragraphs.AddElement(item, 0, listItem);
    request->docPrep->floatingShapePages.clear();
    Walk();
    EXPECT_EQ(ElementDump(listItem->m_element), expected) << labelCharacters;
  }
}

/// The paths of a content in order, those inside marked-content containers (the page's
/// artifacts) included.
std::vector<pdf::ContentObject> PathsOf(pdf::Content content) {
  std::vector<pdf::ContentObject> paths;
  for (int32_t o = 0, n = vlmx::CallHost(pdf::PageEditRead::ObjectCount, content); o < n; ++o) {
    const pdf::ContentObject object = vlmx::CallHost(pdf::PageEditRead::ObjectAt, content, o);
    const pdf::ContentKind kind = vlmx::CallHost(pdf::PageEditRead::Kind, object);
    if (kind == pdf::ContentKind::Path) paths.push_back(object);
    if (kind != pdf::ContentKind::Container) continue;
    const std::vector<pdf::ContentObject> inner =
        PathsOf(vlmx::CallHost(pdf::PageEditRead::ContainerContent, object));
    paths.insert(paths.end(), inner.begin(), inner.end());
  }
  return paths;
}

/// The fill opacity (/ca) of a path; -1 when it has none.
double PathOpacity(pdf::ContentObject path) {
  pdf::GraphicsState state;
  vlmx::CallHost(pdf::PageEditRead::GraphicsStateOf, path, &state);
  if (state.extGState.IsNone()) return -1.0;
  const pdf::Object opacity = vlmx::CallHost(pdf::PdfObj::DictGet, state.extGState, vlmx::MakeAtom("ca"));
  return vlmx::CallHost(pdf::PdfObj::RealValue, opacity);
}

/// The fill opacity of the first path of a content; -1 when it has none.
double FirstPathOpacity(pdf::Content content) {
  const std::vector<pdf::ContentObject> paths = PathsOf(content);
  return paths.empty() ? -1.0 : PathOpacity(paths.front());
}

TEST_F(PageWalkerTest, AMarkedShapeGetsTheTransparencyOfItsRecord) {
  const std::string path = "1 0 0 rg 100 100 50 50 re f";
  const std::string marked = "0.501961 0.501961 0 rg 100 100 50 50 re f";  // the first floating-shape marker
  for (const auto& [page, opacity] : {std::pair{0, 0.75}, std::pair{3, 0.5}}) {
    auto shapeRecord = std::make_unique<vlmx::TransparencyRecord>();
    shapeRecord->fillTransparency = 0.25;
    shapeRecord->pageIndex = page;
    request->docPrep->shapeTransparencyList.clear();
    request->docPrep->shapeTransparencyList.push_back(std::move(shapeRecord));
    request->docPrep->shapeTransparencyCursor = -1;
    MakePrints(path, marked);
    record = std::make_unique<vlmx::PageTagRecord>();
    record->SetPageIndex(0);
    request->docPrep->currentPage = record.get();
    record->PreparePage();
    vlmx::WalkPrintedPage(vlmx::PlainPageSteps(), *record);
    EXPECT_NEAR(FirstPathOpacity(record->m_pageContent), opacity, 0.001) << "a record of page " << page;
    request->docPrep->currentPage = nullptr;
    record->ReleasePage();
  }
}

TEST_F(PageWalkerTest, APageOfManyBordersFindsItsMarkedShapeWithoutRescanningTheComparison) {
  // 2,000 cell borders, then a shape in the first floating-shape marker colour: every border
  // searches the comparison print for a marked fill, which must not cost a library read each time.
  std::string borders;
  for (int i = 0; i < 2000; ++i)
    borders += "0 0 0 rg " + std::to_string(20 + (i % 50) * 11) + " " + std::to_string(40 + (i / 50) * 15) +
               " 10 0.5 re f\n";
  auto shapeRecord = std::make_unique<vlmx::TransparencyRecord>();
  shapeRecord->fillTransparency = 0.25;
  shapeRecord->pageIndex = 0;
  request->docPrep->shapeTransparencyList.clear();
  request->docPrep->shapeTransparencyList.push_back(std::move(shapeRecord));
  request->docPrep->shapeTransparencyCursor = -1;
  MakePrints(borders + "1 0 0 rg 100 700 50 50 re f", borders + "0.501961 0.501961 0 rg 100 700 50 50 re f");
  record = std::make_unique<vlmx::PageTagRecord>();
  record->SetPageIndex(0);
  request->docPrep->currentPage = record.get();
  record->PreparePage();
  const auto start = vlmx_test::ThreadClock::now();
  vlmx::WalkPrintedPage(vlmx::PlainPageSteps(), *record);
  const auto spent = vlmx_test::ThreadClock::now() - start;
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 1500);
  const pdf::Content content = record->m_pageContent;
  const std::vector<pdf::ContentObject> paths = PathsOf(content);
  ASSERT_FALSE(paths.empty());
  EXPECT_NEAR(PathOpacity(paths.back()), 0.75, 0.001);
  EXPECT_LT(FirstPathOpacity(content), 0.0);  // the borders keep their paint
  request->docPrep->currentPage = nullptr;
  record->ReleasePage();
}

TEST_F(PageWalkerTest, ADropCapTakesItsInitialAndTheParagraphTheTextBesideIt) {
  const int32_t colour = vlmx::ColorFromIndex(1);
  const std::string runs = "/F1 30 Tf 1 0 0 1 72 690 Tm (T) Tj /F1 12 Tf 1 0 0 1 92 700 Tm (he text) Tj ET";
  MakePrints("BT " + runs, "BT " + Fill(colour) + runs);
  request->docPrep->floatingShapePages.clear();
  auto* paragraph = new vlmx::CParagraph();
  paragraph->SetDropCap(colour, 14, 0);
  request->docPrep->elementTables.front()->AddElement(colour, 0, paragraph);
  Walk();
  EXPECT_EQ(ElementDump(paragraph->m_element), "P(DropCap(T) he text)");
}

TEST_F(PageWalkerTest, AContentsEntryGoesIntoItsLinkWithTheLinkRectangles) {
  const int32_t colour = vlmx::ColorFromIndex(1);
  const std::string runs = "1 0 0 1 72 700 Tm (Chapter) Tj 1 0 0 1 130 700 Tm (7) Tj ET";
  MakePrints("BT /F1 12 Tf " + runs, "BT /F1 12 Tf " + Fill(colour) + runs);
  request->docPrep->floatingShapePages.clear();
  auto* entry = new vlmx::CParagraph();
  entry->SetTypeName(u"TOCI");
  vlmx::CHyperlink source(false);
  source.m_destinationPage = 2;
  vlmx::CHyperlink* link = entry->AddHyperlinkCopy(source);
  request->docPrep->elementTables.front()->AddElement(colour, 0, entry);
  Walk();
  EXPECT_EQ(ElementDump(entry->m_element), "TOCI(Link(Chapter7))");
  EXPECT_EQ(link->m_rects.size(), 1u) << "both runs on one line";
}

}  // namespace
}  // namespace print_walk_test
