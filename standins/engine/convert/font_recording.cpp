/*
 * Walks the laid-out pages of a span and feeds the font catalog the text and tab runs that have a
 * face, and the text of the markers. The same walk counts glyphs per font size, which yields the
 * body size, and remembers the font of the first empty paragraph. That font is looked at only
 * after the last page, when it is known whether the catalog already has a white space.
 */
#include "standins/engine/convert/font_recording.h"

#include <map>
#include <optional>

#include "standins/engine/fonts/font_catalog.h"
#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/pages/layout_result.h"

namespace standins::engine {
namespace {

/// The body size when no text is shown.
constexpr double kDefaultBodySize = 11;

class FontRecorder {
 public:
  explicit FontRecorder(FontCatalog& fonts) : fonts_(fonts) {}

  // Calls itself for the content of table cells, so nested tables are reached at any depth.
  void Items(const std::vector<layout::PageItem>& items) {
    for (const layout::PageItem& item : items) {
      if (const auto* paragraph = item.Paragraph()) Paragraph(*paragraph);
      if (const auto* table = item.Table()) {
        for (const auto& row : table->rows) {
          for (const auto& cell : row.cells) Items(cell.content);
        }
      }
    }
  }

  void Page(const layout::Page& page) {
    Items(page.header);
    Items(page.body);
    Items(page.footnotes);
    Items(page.footer);
    Items(page.lineNumbers);
    for (const auto& shape : page.floats) {
      Items(shape.content);
      for (const auto& member : shape.memberTexts) Items(member.content);
    }
  }

  /// The face of the first paragraph that shows nothing, when no run gave a space to show.
  void RecordWhiteSpaceOfEmptyParagraph() {
    if (fonts_.WhiteSpace() != nullptr || !emptyParagraphFont_) return;
    fonts_.RecordWhiteSpace(layout::FontResolver::Shared().Primary(*emptyParagraphFont_).face);
  }

  double BodySize() const {
    double best = kDefaultBodySize;
    size_t most = 0;
    for (const auto& [size, count] : glyphsBySize_) {
      // Sizes come in ascending order and the comparison is strict, so a tie goes to the smaller
      // size: 40 glyphs at 9 and 40 at 12 give 9.
      if (count > most) best = size, most = count;
    }
    return best;
  }

 private:
  void Paragraph(const layout::ParagraphFragment& fragment) {
    if (!emptyParagraphFont_ && fragment.lineCount != 0 && fragment.LineAt(0).runs.empty())
      emptyParagraphFont_ = FontOf(fragment);
    for (uint32_t line = 0; line < fragment.lineCount; ++line) {
      for (const layout::GlyphRun& run : fragment.LineAt(line).runs) {
        if (run.kind == layout::RunKind::Marker) {
          fonts_.RecordMarker(run.content.Text());
        } else if (run.face && (run.kind == layout::RunKind::Text || run.kind == layout::RunKind::Tab)) {
          fonts_.Record(run);
          // Tabs and raised or lowered text need their glyphs recorded, but they do not count
          // towards the body size.
          if (run.kind == layout::RunKind::Text && run.baselineShift == 0)
            glyphsBySize_[run.fontSize] += run.content.GlyphCount();
        }
      }
    }
  }

  static layout::FontRequest FontOf(const layout::ParagraphFragment& fragment) {
    const auto& styles = fragment.paragraph->styles;
    // A paragraph without styles gets the default style, since front() on an empty vector is
    // undefined.
    const layout::TextStyle style = styles.empty() ? layout::TextStyle() : styles.front();
    return {style.family, style.bold, style.italic};
  }

  FontCatalog& fonts_;
  std::map<double, size_t> glyphsBySize_;
  std::optional<layout::FontRequest> emptyParagraphFont_;
};

}  // namespace

double RecordFonts(const layout::LayoutResult& laidOut, const PageSpan& span, FontCatalog& fonts) {
  FontRecorder recorder(fonts);
  // The last page is included, and an empty span (0 to -1) skips the loop. The indexes are not
  // checked here, so the span must lie within the laid-out pages.
  for (int32_t index = span.first; index <= span.last; ++index)
    recorder.Page(laidOut.pages[static_cast<size_t>(index)]);
  recorder.RecordWhiteSpaceOfEmptyParagraph();
  return recorder.BodySize();
}

}  // namespace standins::engine
