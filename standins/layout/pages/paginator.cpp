/*
 * Lays a document out in two stages: the body flows section by section into pages, then later
 * passes over the finished pages add what depends on the final page list. While the body flows,
 * the flow calls back for a page's text band, so headers and footers are measured then, but they
 * are placed only once the page count is known. One result object is filled by the flow and the
 * later passes and handed out at the end.
 */
#include "standins/layout/pages/paginator.h"

#include <algorithm>
#include <optional>

#include "standins/layout/fields/page_numbers.h"
#include "standins/layout/notes/note_area.h"
#include "standins/layout/pages/block_flow.h"
#include "standins/layout/pages/body_flow.h"
#include "standins/layout/pages/header_footer.h"
#include "standins/layout/pages/line_numbering.h"
#include "standins/layout/pages/page_borders.h"
#include "standins/layout/shaping/shapes_ahead.h"

namespace standins::layout {
namespace {

// Endnotes follow the text below a separator like that of footnotes.
constexpr double kEndnoteSeparatorGap = 12;

class Paginator {
 public:
  // The flow's callback captures this object and the helpers work on its own context and result,
  // so a Paginator must stay where it was built. The input is held by reference and must outlive
  // it.
  Paginator(const DocumentInput& input, FontResolver& fonts, ParagraphCache& cache,
            ShapesAhead* shapesAhead = nullptr)
      : input_(input),
        context_{input_, fonts, cache, result_, shapesAhead},
        notes_(input.footnotes, context_),
        headers_(context_),
        flow_(result_.pages, notes_,
              [this](int32_t section, int32_t page, bool first) { return BandOf(section, page, first); }) {}

  // Endnotes share the body's flow and so go in before Finish, while headers and footers need the
  // finished pages for their totals. The result is moved out at the end, so Run works once per
  // Paginator.
  LayoutResult Run() {
    for (size_t s = 0; s < input_.sections.size(); ++s) {
      flow_.StartSection(static_cast<int32_t>(s), input_.sections[s]);
      BlockFlow(flow_, context_, Region::Body).Place(input_.sections[s].blocks, kMainStory);
    }
    PlaceEndnotes();
    flow_.Finish();
    LineNumberer(context_).Number(result_.pages);
    PlaceHeadersAndFooters();
    PlacePageBorders();
    CollectUndrawnObjects();
    return std::move(result_);
  }

 private:
  const SectionInput& SectionOf(int32_t index) const { return input_.sections[static_cast<size_t>(index)]; }

  PageNumbers NumbersOf(const Page& page, int32_t pageCount, int32_t sectionPages) const {
    const NumberFormat format = SectionOf(page.section).numberFormat;
    return PageNumbers{FormatPageNumber(page.number, format),
                       FormatPageNumber(pageCount, NumberFormat::Decimal),
                       FormatPageNumber(sectionPages, NumberFormat::Decimal)};
  }

  // While the body flows the page count is not known; the page's own number stands in for it.
  PageBand BandOf(int32_t section, int32_t pageIndex, bool firstOfSection) {
    const Page& page = result_.pages[static_cast<size_t>(pageIndex)];
    const PageGeometry& geometry = SectionOf(section).page;
    const PageNumbers numbers = NumbersOf(page, page.number, page.number);
    // The band starts at the page margins and can only shrink from there. With a top margin of 72
    // and a header distance of 36, a header 50 high moves the top to 86, while one 20 high ends at
    // 56 and leaves it at 72.
    PageBand band{geometry.marginTop, geometry.height - geometry.marginBottom};
    if (const HeaderFooter* header = Select(section, firstOfSection, page.number, HeaderFooterKind::Header)) {
      const double height = headers_.Get(*header, geometry.TextWidth(), numbers, Region::Header).Height();
      band.top = std::max(band.top, geometry.headerDistance + height);
    }
    if (const HeaderFooter* footer = Select(section, firstOfSection, page.number, HeaderFooterKind::Footer)) {
      const double height = headers_.Get(*footer, geometry.TextWidth(), numbers, Region::Footer).Height();
      band.bottom = std::min(band.bottom, geometry.height - geometry.footerDistance - height);
    }
    // A tall header and footer can meet or cross; the bottom is then set one unit below the top,
    // so the band never has zero or negative height.
    band.bottom = std::max(band.bottom, band.top + 1);
    return band;
  }

  const HeaderFooter* Select(int32_t section, bool first, int32_t number, HeaderFooterKind kind) const {
    return SelectHeaderFooter(input_, section, first, number, kind);
  }

  void PlaceEndnotes() {
    if (input_.endnotes.empty()) return;
    Page& page = flow_.CurrentPage();
    flow_.Space(kEndnoteSeparatorGap);
    // The rule stands at the cursor between two equal gaps, and is drawn once before the first
    // endnote, however many follow.
    page.rules.push_back(Decoration{
        Decoration::Kind::Rule, Rect{flow_.X(), flow_.Y(), kNoteSeparatorLength, kNoteSeparatorThickness}});
    flow_.Space(kEndnoteSeparatorGap);
    for (const NoteInput& note : input_.endnotes)
      BlockFlow(flow_, context_, Region::Endnote).Place(note.blocks, note.story);
  }

  // Counts are indexed by section, and a section with no page keeps its zero, so the section of a
  // page can be looked up directly.
  std::vector<int32_t> SectionPageCounts() const {
    std::vector<int32_t> counts(input_.sections.size(), 0);
    for (const Page& page : result_.pages) ++counts[static_cast<size_t>(page.section)];
    return counts;
  }

  void PlacePageBorders() {
    for (Page& page : result_.pages) {
      const std::optional<PageBorderInput>& borders = SectionOf(page.section).pageBorders;
      if (!borders || !ShowsPageBorders(*borders, page.firstOfSection)) continue;
      page.pageBorders = PageBorderDecorations(*borders, page.geometry);
      page.pageBordersBehind = borders->behindText;
    }
  }

  // The real totals replace the provisional ones used for the band, so each stack is fetched again
  // with the final numbers before it is emitted.
  void PlaceHeadersAndFooters() {
    const int32_t count = static_cast<int32_t>(result_.pages.size());
    const std::vector<int32_t> sectionPages = SectionPageCounts();
    for (Page& page : result_.pages) {
      const PageGeometry& geometry = page.geometry;
      const PageNumbers numbers = NumbersOf(page, count, sectionPages[static_cast<size_t>(page.section)]);
      const double x = geometry.marginLeft + geometry.gutter;
      if (const HeaderFooter* header =
              Select(page.section, page.firstOfSection, page.number, HeaderFooterKind::Header)) {
        const ContentStack& stack = headers_.Get(*header, geometry.TextWidth(), numbers, Region::Header);
        page.header = stack.Emit(0, stack.Units().size(), x, geometry.headerDistance);
        AddFloats(page, stack, x, geometry.headerDistance);
      }
      if (const HeaderFooter* footer =
              Select(page.section, page.firstOfSection, page.number, HeaderFooterKind::Footer)) {
        const ContentStack& stack = headers_.Get(*footer, geometry.TextWidth(), numbers, Region::Footer);
        // A footer hangs from its lower edge and grows upwards: on a page 792 high, with a footer
        // distance of 36 and a stack 20 high, its top is at 736.
        const double top = geometry.height - geometry.footerDistance - stack.Height();
        page.footer = stack.Emit(0, stack.Units().size(), x, top);
        AddFloats(page, stack, x, top);
      }
    }
  }

  // Objects anchored in a header or footer, watermarks among them, stand on every page that
  // shows it.
  void AddFloats(Page& page, const ContentStack& stack, double x, double y) {
    std::vector<FloatFragment> floats = stack.FloatsOf(
        0, stack.Units().size(), x, y, page.geometry.TextWidth(), page.geometry, page.index, context_);
    for (FloatFragment& fragment : floats) page.floats.push_back(std::move(fragment));
  }

  // Recurses through table rows and cells, so objects in nested tables are found too. An item that
  // is not a table must be a paragraph, since it is dereferenced as one.
  void CollectUndrawn(const std::vector<PageItem>& items, int32_t page) {
    for (const PageItem& item : items) {
      if (const TableFragment* table = item.Table()) {
        for (const RowFragment& row : table->rows) {
          for (const CellFragment& cell : row.cells) CollectUndrawn(cell.content, page);
        }
        continue;
      }
      const ParagraphFragment& fragment = *item.Paragraph();
      for (size_t i = 0; i < fragment.lineCount; ++i) {
        const Line& line = fragment.LineAt(i);
        for (const GlyphRun& run : line.runs) {
          if (run.kind != RunKind::Object || run.object.drawable) continue;
          // The object stands on the baseline: a line top of 100, a baseline of 12 and a height of
          // 10 put the frame's top at 102.
          const Rect frame{fragment.x + run.x, fragment.TopOf(i) + line.baseline - run.object.height,
                           run.width, run.object.height};
          result_.undrawn.push_back(UndrawnObject{run.object.id, page, frame});
        }
      }
    }
  }

  void CollectUndrawnObjects() {
    for (const Page& page : result_.pages) {
      CollectUndrawn(page.body, page.index);
      CollectUndrawn(page.footnotes, page.index);
    }
  }

  const DocumentInput& input_;
  // Members initialise in declaration order, so the result must stay above the context that
  // receives it, and the context and notes above the flow.
  LayoutResult result_;
  FlowContext context_;
  NoteArea notes_;
  HeaderFooterLayouts headers_;
  BodyFlow flow_;
};

DocumentInput WithOneSection(const DocumentInput& input) {
  DocumentInput copy = input;
  copy.sections.emplace_back();
  return copy;
}

}  // namespace

LayoutResult Paginate(const DocumentInput& input, FontResolver& fonts, ParagraphCache& cache) {
  const CachePass pass(cache);
  // A document always has a page, even with no section at all.
  if (input.sections.empty()) {
    // The copy needs a name because the Paginator refers to it until Run returns.
    const DocumentInput single = WithOneSection(input);
    return Paginator(single, fonts, cache).Run();
  }
  // With nothing in the cache every paragraph is shaped: the document's first layout, or the
  // first after the cache let go of its lines. Otherwise few are, and the flow shapes those.
  std::optional<ShapesAhead> shapesAhead;
  // The optional is declared outside the condition so that the pointer passed below stays valid
  // throughout Run; left empty, it gives a null pointer.
  if (cache.Size() == 0) shapesAhead.emplace(input, fonts);
  return Paginator(input, fonts, cache, shapesAhead ? &*shapesAhead : nullptr).Run();
}

}  // namespace standins::layout
