/*
 * Drives the tagging of one printed page through separate calls that share a PageTagRecord: the
 * element tables are set to the page, its content is walked with the chosen steps, then tables,
 * shapes and regions are handled and the page is released. Table and list attributes cover the
 * whole preparation instead of one page. Marker, link and section state outlives a page and is
 * reset apart from it.
 */
#include "module/tagging/print/print_page_tagger.h"

#include "module/marking/doc_prep_context.h"
#include "module/marking/element_table.h"
#include "module/structmodel/lists_and_paras.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/shape_geometry.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/table_elements.h"
#include "module/tagging/print/filled_paragraphs.h"
#include "module/tagging/print/link_pass.h"
#include "module/tagging/print/page_attach.h"
#include "module/tagging/print/page_steps.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/page_walker.h"
#include "module/tagging/print/paragraph_runs.h"
#include "module/tagging/print/print_page_steps.h"
#include "module/tagging/print/print_request.h"
#include "module/tagging/print/region_order.h"

namespace vlmx {

namespace {

class PrintPageTagger final : public PrintedPageTagger {
 public:
  explicit PrintPageTagger(std::unique_ptr<PageSteps> steps) : steps_(std::move(steps)) {}

  void ResetRunningMarkers() override { ResetPrintedPageMarkers(); }

  void SetUpStructurePage(PageTagRecord& page) override {
    page.PreparePage();
    // The tables must stand at this page before the walk, which looks up elements in them by
    // colour id and page.
    for (const auto& table : PrintPreparation().elementTables) table->SeekPage(page.m_pageIndex);
  }

  void WalkPageContent(PageTagRecord& page) override {
    WalkPrintedPage(*steps_, page);
    // Not reached when a host error leaves the walk, since the walker lets such errors through.
    page.FinishPage();
  }

  void TagPageTables(PageTagRecord& page) override { AttachPageElements(page); }

  void WriteShapeLayoutAttributes(PageTagRecord& page) override {
    for (CShape* shape = page.m_inlineShapes; shape != nullptr; shape = shape->m_nextShape) {
      // The cast is unchecked: this chain must hold inline shapes alone, and the floating chain
      // below its own kind.
      WriteLayoutAttributes(static_cast<CInlineShape&>(*shape));
      shape->AttachAttributesAndClass();
    }
    for (CShape* shape = page.m_floatingShapes; shape != nullptr; shape = shape->m_nextShape) {
      WriteLayoutAttributes(static_cast<CNonInlineShape&>(*shape), page);
      shape->AttachAttributesAndClass();
    }
  }

  bool NeedsShapeFixups(const PageTagRecord& page) override {
    const auto& frames = PrintPreparation().framePages;
    // A page outside the list counts as unframed: with 3 entries, index 3 gives false and nothing
    // is read.
    const bool framed = page.m_pageIndex >= 0 && static_cast<size_t>(page.m_pageIndex) < frames.size() &&
                        frames[static_cast<size_t>(page.m_pageIndex)];
    const bool asked = page.m_inlineShapes != nullptr || page.m_floatingShapes != nullptr ||
                       !page.m_footerArtifact.IsNone() || framed;
    return asked && page.ShouldRunRegionPass();
  }

  void TagPageShapesAndArtifacts(PageTagRecord& page) override { OrderPageRegions(page); }

  void ReleaseStructurePage(PageTagRecord& page) override {
    page.ReleasePage();
    // List parts are not in the element tables, whose paragraphs the pass releases itself; a
    // part that no page filled holds nothing to release.
    const auto& parts = PrintPreparation().listItemParts;
    // The paragraph tagger notes a paragraph before it builds spans there, so a part with an open
    // span is found here.
    for (CParagraph* part : RequestFilledParagraphs().NotedAmong(parts)) part->ReleaseContent();
  }

  void WriteTableAndListAttributes() override {
    for (CTable* table : PrintPreparation().tables) {
      table->WriteLayoutAttributes();
      table->AttachAttributesAndClass();
    }
    for (CListsAndParas* list : PrintPreparation().lists) {
      AdjustKidIndentAttributes(*list);
      list->AttachAttributesAndClass();
    }
  }

 private:
  std::unique_ptr<PageSteps> steps_;
};

}  // namespace

void ResetPrintedPageMarkers() {
  // Marker digits are process-wide: a "12" left over from one pass would join a "3B" of the next
  // and name element 123.
  ResetPendingMarker();
  ResetLinkPassState();
  ResetSectionCursor();
}

std::unique_ptr<PrintedPageTagger> MakePrintedPageTagger(std::unique_ptr<PageSteps> steps) {
  // A null argument selects the full print steps, so steps_ is set whenever WalkPageContent
  // dereferences it.
  if (!steps) steps = std::make_unique<PrintPageSteps>();
  return std::make_unique<PrintPageTagger>(std::move(steps));
}

}  // namespace vlmx
