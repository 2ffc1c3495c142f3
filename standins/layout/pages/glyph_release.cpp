#include "standins/layout/pages/glyph_release.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>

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

void VisitPageLayouts(const Page& page, const LayoutVisitor& visit) {
  for (const auto* region : {&page.header, &page.body, &page.footnotes, &page.footer, &page.lineNumbers})
    VisitItems(*region, visit);
  for (const FloatFragment& object : page.floats) VisitItems(object.content, visit);
}

// Every paragraph layout shown anywhere on the pages; one shown on several pages (a header, a
// paragraph cut by a page break) is visited once for each.
void VisitLayouts(const LayoutResult& result, const LayoutVisitor& visit) {
  for (const Page& page : result.pages) VisitPageLayouts(page, visit);
}

void ReleaseGlyphsOf(ParagraphLayout& layout) {
  for (Line& line : layout.lines) {
    for (GlyphRun& run : line.runs) run.content.ReleaseGlyphs();
  }
}

// What only drawing reads goes: the glyphs, the runs' text and the styles they are drawn in.
// Lines, runs and clusters keep their places and extents, which the position questions read.
void ReleaseDrawingOf(ParagraphLayout& layout) {
  for (Line& line : layout.lines) {
    for (GlyphRun& run : line.runs) {
      run.content.ReleaseGlyphs();
      run.content.ReleaseText();
    }
  }
  std::vector<TextStyle>().swap(layout.styles);
}

bool HoldsGlyphsOf(const ParagraphLayout& layout) {
  for (const Line& line : layout.lines) {
    for (const GlyphRun& run : line.runs) {
      if (run.content.GlyphCount() > 0) return true;
    }
  }
  return false;
}

// The last page (from 0) that shows each layout.
std::unordered_map<ParagraphLayout*, size_t> LastPages(const LayoutResult& result) {
  std::unordered_map<ParagraphLayout*, size_t> last;
  for (size_t index = 0; index < result.pages.size(); ++index) {
    VisitPageLayouts(result.pages[index], [&last, index](ParagraphLayout& layout) { last[&layout] = index; });
  }
  return last;
}

}  // namespace

void ReleaseGlyphs(const LayoutResult& result) { VisitLayouts(result, ReleaseDrawingOf); }

bool HoldsGlyphs(const LayoutResult& result) {
  bool holds = false;
  VisitLayouts(result, [&holds](ParagraphLayout& layout) { holds = holds || HoldsGlyphsOf(layout); });
  return holds;
}

GlyphsByLastPage::GlyphsByLastPage(const LayoutResult& result) : layoutsByPage_(result.pages.size()) {
  for (const auto& [layout, page] : LastPages(result)) layoutsByPage_[page].push_back(layout);
}

void GlyphsByLastPage::ReleaseAfter(int32_t page) {
  if (page < 0) return;
  const size_t end = std::min(layoutsByPage_.size(), static_cast<size_t>(page) + 1);
  for (; released_ < end; ++released_) {
    std::vector<ParagraphLayout*>& done = layoutsByPage_[released_];
    for (ParagraphLayout* layout : done) ReleaseGlyphsOf(*layout);
    std::vector<ParagraphLayout*>().swap(done);
  }
}

}  // namespace standins::layout
