// The layout of one document, as Word's position queries, the engine and the printer all read
// it. It lays the document out when first asked and again only after a real edit; typing or
// deleting a marker run moves no line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standins/layout/cache/paragraph_cache.h"
#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/input/document_input.h"
#include "standins/layout/pages/glyph_release.h"
#include "standins/layout/pages/layout_result.h"
#include "standins/layout/query/story_index.h"
#include "standins/layout/shaping/background_release.h"

namespace standins::layout {

/// A point on a page: the page's index from 0, points from its left edge and from its top.
struct PagePoint {
  int32_t page = 0;
  double x = 0;
  double y = 0;
};

/// A line box on a page.
struct LineBox {
  int32_t page = 0;
  Rect rect;
};

/// Lays a document out and answers questions about where its text lies.
class DocumentLayout {
 public:
  /// Builds the layout input from the document; called for the first layout and after each
  /// `Invalidate`.
  using InputSource = std::function<DocumentInput()>;

  explicit DocumentLayout(InputSource source, FontResolver& fonts = FontResolver::Shared());

  /// The pages, laid out now if the document changed since the last layout; every paragraph
  /// layout's start is brought up to date with the text typed since.
  const LayoutResult& Result();
  /// The pages for questions of place, size and numbering: laid out again after an edit that
  /// can move text, but not after one that only repaints it (see `Repaint`).
  const LayoutResult& Places();
  /// Number of pages.
  int32_t PageCount();
  /// The page (from 0) that story position `position` lies on; none for a position of no page.
  std::optional<int32_t> PageOf(StoryId story, Position position);
  /// Where the caret before `position` stands: its page, x, and the top of its line.
  std::optional<PagePoint> PointOf(StoryId story, Position position);
  /// The boxes of the lines that hold any of [start, end].
  std::vector<LineBox> LinesOf(StoryId story, Position start, Position end);

  /// Records that marker run `text` in `style` was typed at `position` of `story`; the lines
  /// stay as they are. False when the position lies in no laid-out paragraph: the document is
  /// then laid out again when next asked.
  bool MarkerTyped(StoryId story, Position position, const std::u16string& text, const TextStyle& style);
  /// Records that the marker runs in [position, position + length) of `story` were deleted; false
  /// (and a layout when next asked) when other text was deleted with them.
  bool MarkerDeleted(StoryId story, Position position, int32_t length);
  /// Records that the marker runs of the paragraph that starts at `block.start` are now those of
  /// `block`, whatever was typed or deleted; false (and a layout when next asked) when more than
  /// markers changed.
  bool MarkersChanged(StoryId story, const ParagraphBlock& block);
  /// Records an edit that may move text: the next question lays the document out again, reusing
  /// the lines of paragraphs that did not change.
  void Invalidate() { stale_ = true; }
  /// Records an edit that changes only how text is painted (its colour): every place stays
  /// right, so only `Result` lays the document out again.
  void Repaint() { repainted_ = true; }

  /// Lets go of what only drawing reads (the glyphs and text of every run, the styles they are
  /// drawn in, and the cached lines that share them) once every page is drawn. Places and
  /// positions keep their answers; the next `Result` lays the document out again, so a later
  /// drawing draws what this one drew.
  void ReleaseGlyphs();
  /// Lets go, while a drawing goes page by page, of the glyphs that no page after `page` shows.
  /// Pages up to `page` can no longer be drawn from these lines, so the drawing must end with
  /// `ReleaseGlyphs`, which alone makes the next `Result` lay the document out again.
  void ReleaseGlyphsDrawnUpTo(int32_t page);
  /// Keeps the glyphs, and the cached lines that share them, through the drawing that comes next:
  /// its releases are put off, so that the drawing after it lays out afresh only the paragraphs
  /// that changed in between. That next drawing's `Result` ends the keep, and its own releases
  /// let go as usual; `EndGlyphKeep` ends it when no such drawing follows.
  void KeepGlyphsForNextDrawing() { keepsGlyphs_ = true; }
  /// Ends a keep, and makes the release it put off.
  void EndGlyphKeep();
  /// Whether the lines still hold glyphs to draw; false after `ReleaseGlyphs` until the next
  /// layout.
  bool HoldsGlyphs() const { return !glyphsReleased_; }

  /// How many times the document has been laid out.
  int32_t LayoutCount() const { return layoutCount_; }

 private:
  void Refresh();
  bool Retype(StoryId story, IndexedParagraph& paragraph, const ParagraphBlock& block);

  InputSource source_;
  FontResolver& fonts_;
  ParagraphCache cache_;
  LayoutResult result_;
  StoryIndex index_;
  /// The layouts that page-by-page releases have yet to let go of; set by the first of them.
  std::optional<GlyphsByLastPage> drawnPages_;
  /// The input of the last layout, freed on a shaping thread: the pages keep nothing of it.
  BackgroundRelease<DocumentInput> laidOut_;
  bool stale_ = true;
  bool repainted_ = false;
  bool glyphsReleased_ = false;
  /// Set by `KeepGlyphsForNextDrawing`; a release asked for meanwhile sets `releasePutOff_`.
  bool keepsGlyphs_ = false;
  bool releasePutOff_ = false;
  int32_t layoutCount_ = 0;
};

}  // namespace standins::layout
