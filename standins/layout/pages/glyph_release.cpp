#include "standins/layout/pages/glyph_release.h"

#include <functional>
#include <memory>

namespace standins::layout {
namespace {

using LayoutVisitor = std::function<void(ParagraphLayout&)>;

void VisitItems(const std::vector<PageItem>& items, const LayoutVisitor& visit);

// The layout owns every paragraph layout it made; the pages show them read-only.
void VisitItem(const PageItem& item, const LayoutVisitor& visit) {
  if (const ParagraphFragment* fragment = item.Paragraph()) {
    visit(*std::const_pointer_cast<ParagraphLayout>(fragment->paragraph));
    return;
  }
  for (const RowFragment& row : item.Table()->rows) {
    for (const CellFragment& cell : row.cells) VisitItems(cell.content, visit);
  }
}

void VisitItems(const std::vector<PageItem>& items, const LayoutVisitor& visit) {
  for (const PageItem& item : items) VisitItem(item, visit);
}

// Every paragraph layout shown anywhere on the pages; one shown on several pages (a header, a
// paragraph cut by a page break) is visited once for each.
void VisitLayouts(const LayoutResult& result, const LayoutVisitor& visit) {
  for (const Page& page : result.pages) {
    for (const auto* region : {&page.header, &page.body, &page.footnotes, &page.footer, &page.lineNumbers})
      VisitItems(*region, visit);
    for (const FloatFragment& object : page.floats) VisitItems(object.content, visit);
  }
}

void ReleaseGlyphsOf(ParagraphLayout& layout) {
  for (Line& line : layout.lines) {
    for (GlyphRun& run : line.runs) std::vector<ShapedGlyph>().swap(run.glyphs);
  }
}

bool HoldsGlyphsOf(const ParagraphLayout& layout) {
  for (const Line& line : layout.lines) {
    for (const GlyphRun& run : line.runs) {
      if (!run.glyphs.empty()) return true;
    }
  }
  return false;
}

}  // namespace

void ReleaseGlyphs(const LayoutResult& result) { VisitLayouts(result, ReleaseGlyphsOf); }

bool HoldsGlyphs(const LayoutResult& result) {
  bool holds = false;
  VisitLayouts(result, [&holds](ParagraphLayout& layout) { holds = holds || HoldsGlyphsOf(layout); });
  return holds;
}

}  // namespace standins::layout
