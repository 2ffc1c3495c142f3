// The lines of a paragraph: one run per change of format, tab or line break, each at its true
// place; links and inline pictures cut the paragraph's container.
#include <algorithm>
#include <optional>

#include "standins/document/model/document.h"
#include "standins/document/model/shape.h"
#include "standins/engine/content/colors.h"
#include "standins/engine/fonts/font_catalog.h"
#include "standins/engine/links/link_index.h"
#include "standins/engine/pages/border_painting.h"
#include "standins/engine/pages/page_painter.h"
#include "standins/engine/pages/shown_spans.h"
#include "standins/engine/pages/text_shadow.h"
#include "standins/engine/structure/dynamic_view.h"
#include "standins/engine/structure/structure_types.h"
#include "standins/engine/structure/structure_writer.h"
#include "standins/engine/structure/text_language.h"

namespace standins::engine {
namespace {

/// The slant of a synthetic italic, as the text matrix's skew.
constexpr double kSyntheticSlant = 0.21;
/// The outline width of a synthetic bold, as a fraction of the font size.
constexpr double kSyntheticBoldStroke = 0.03;
/// Where underlines and strikes lie and how thick, as fractions of the font size.
constexpr double kUnderlineDrop = 0.12;
// Measured upwards from the baseline to the rule's upper edge: at a size of 10 points the strike
// starts 2.8 points above the baseline.
constexpr double kStrikeRise = 0.28;
// Shared by underlines and strikes, so both are 0.55 points thick at a size of 10.
constexpr double kLineThickness = 0.055;
/// Text rendering modes.
constexpr int kFill = 0;
// Fills the glyphs and strokes their outlines too, which thickens them for a synthetic bold.
constexpr int kFillStroke = 2;
// The text stands in the content stream without leaving a mark on the page.
constexpr int kInvisible = 3;

// The result is a layout coordinate, growing downwards from the page's top. It has to go through
// PdfY before it reaches the content stream.
double BaselineOf(const layout::ParagraphFragment& fragment, size_t line) {
  return fragment.TopOf(line) + fragment.LineAt(line).baseline;
}

// An index outside the paragraph's styles, a negative one included, gives a shared default style,
// so callers need no check of their own. The reference otherwise points into the paragraph's
// styles and lives no longer than they do.
const layout::TextStyle& StyleOf(const layout::ParagraphFragment& fragment, const layout::GlyphRun& run) {
  static const layout::TextStyle kDefault;
  const auto& styles = fragment.paragraph->styles;
  return run.style >= 0 && run.style < static_cast<int32_t>(styles.size())
             ? styles[static_cast<size_t>(run.style)]
             : kDefault;
}

/// The CSS decoration that the whole of the fragment's text carries: underline, line-through,
/// both or none. A decoration of only some runs belongs to those runs, not to the element.
std::string WholeDecorationOf(const layout::ParagraphFragment& fragment) {
  // Both flags start true and a run without the decoration clears its flag. With two runs
  // underlined and only the second struck, `underline` stays true, `strike` turns false and the
  // result is "underline".
  bool any = false, underline = true, strike = true;
  for (uint32_t line = 0; line < fragment.lineCount; ++line) {
    for (const layout::GlyphRun& run : fragment.LineAt(line).runs) {
      // Tabs, list labels and runs without a face have no say: an undecorated label does not stop
      // the text after it from counting as wholly underlined.
      if (run.kind != layout::RunKind::Text || run.listLabel || !run.face) continue;
      const layout::TextStyle& style = StyleOf(fragment, run);
      any = true;
      underline = underline && style.underline != layout::Underline::None;
      strike = strike && (style.strike || style.doubleStrike);
    }
  }
  // Without this test on `any`, a fragment with no text would leave both flags true and be
  // reported as fully decorated.
  if (!any || (!underline && !strike)) return {};
  if (underline && strike) return "underline line-through";
  return underline ? "underline" : "line-through";
}

/// How a paragraph's text looks: the size and weight of its first text run; none without text.
std::optional<TextLook> TextLookOf(const layout::ParagraphFragment& fragment) {
  for (uint32_t line = 0; line < fragment.lineCount; ++line) {
    for (const layout::GlyphRun& run : fragment.LineAt(line).runs) {
      // The same filter as in WholeDecorationOf, so that call sees at least this run and judges
      // the same set of runs.
      if (run.kind != layout::RunKind::Text || run.listLabel || !run.face) continue;
      const layout::TextStyle& style = StyleOf(fragment, run);
      return TextLook{static_cast<float>(style.size), style.bold, WholeDecorationOf(fragment)};
    }
  }
  // Measure tells this case apart from a real look and then falls back on WhiteSpaceLookOf.
  return std::nullopt;
}

/// The look of a paragraph without text: that of the style its white space is shown in.
TextLook WhiteSpaceLookOf(const layout::ParagraphFragment& fragment) {
  const auto& styles = fragment.paragraph->styles;
  // The conditional yields a temporary copy in either case; binding it to a const reference keeps
  // it alive until the function returns.
  const layout::TextStyle& style = styles.empty() ? layout::TextStyle{} : styles.front();
  return {static_cast<float>(style.size), style.bold, {}};
}

// Decides whether PaintParagraph must add white space. A placeholder object does not count as
// shown by being an object, while a picture or other inline object does.
bool HasShownRuns(const layout::ParagraphFragment& fragment) {
  for (uint32_t i = 0; i < fragment.lineCount; ++i) {
    for (const layout::GlyphRun& run : fragment.LineAt(i).runs) {
      if (run.kind == layout::RunKind::Object && !run.object.placeholder) return true;
      if (run.face && run.content.GlyphCount() > 0) return true;
    }
  }
  return false;
}

}  // namespace

void PagePainter::PaintParagraph(const layout::ParagraphFragment& fragment, const ParagraphOwner& owner) {
  // The count belongs to one paragraph. Measure reads its total afterwards, so it has to run
  // before the next paragraph is painted.
  decorations_.Reset();
  // Has to come before any element is chosen: DecorationHolder and PaintRun both look up stretches
  // in what this call finds.
  FindLanguages(fragment, owner);
  // Shading and borders lie behind the text, in the paragraph's own container; a run's highlight
  // lies behind its own text (PaintRun).
  if (!fragment.decorations.empty()) {
    // This may already create the link or Span of the first text. The first run then finds the
    // same element again, so its text joins the container opened here.
    const pdf::Element holder = DecorationHolder(fragment, owner);
    EnsureOpen(holder, TypeName(holder));
    PaintDecorations(fragment.decorations);
  }
  for (uint32_t line = 0; line < fragment.lineCount; ++line) {
    for (const layout::GlyphRun& run : fragment.LineAt(line).runs) PaintRun(fragment, line, run, owner);
  }
  const FontCatalog::Space* space = context_.fonts.WhiteSpace();
  if (HasShownRuns(fragment) || space == nullptr || fragment.lineCount == 0) return;
  // An empty paragraph still holds white space, so that its element has content.
  EnsureOpen(owner.text, TypeName(owner.text));
  // A paragraph without styles has no size to take, so 11 stands in for it.
  const double size = fragment.paragraph->styles.empty() ? 11 : fragment.paragraph->styles.front().size;
  SetTextState(space->resource, size, kFill, Rgb{});
  // The white space goes where the first line's text would begin: at the line's left edge, on its
  // baseline, neither scaled nor slanted.
  drawing_.stream.SetTextMatrix(1, 0, fragment.x + fragment.LineAt(0).left, PdfY(BaselineOf(fragment, 0)));
  drawing_.stream.Show({{space->code, 0}}, 2);
}

namespace {

/// Whether the paragraph has shading of its own. Word reads the shading of its text as the
/// paragraph's, counted once per line: a character shading inside it is no stretch of its own.
bool IsShaded(const layout::ParagraphFragment& fragment) {
  return fragment.paragraph->properties->shading != layout::kAutomaticColor;
}

}  // namespace

// Later cases override earlier ones: a link wins over a language stretch, and a stretch over the
// list label. Inside an artifact no link or Span is made, and the text stays with the paragraph's
// owner.
pdf::Element PagePainter::TextElement(int32_t link, int32_t stretch, bool listLabel,
                                      const ParagraphOwner& owner) {
  pdf::Element element = owner.text;
  if (listLabel && owner.label != pdf::Element()) element = owner.label;
  if (stretch >= 0 && !artifact_) element = StretchElement(stretch, owner);
  if (link >= 0 && !artifact_) element = LinkElement(link, owner);
  return element;
}

// Follows the same choices as PaintRun for the first run that shows something. If the two
// disagreed, the shading and the first text would land in different containers.
pdf::Element PagePainter::DecorationHolder(const layout::ParagraphFragment& fragment,
                                           const ParagraphOwner& owner) {
  for (uint32_t line = 0; line < fragment.lineCount; ++line) {
    for (const layout::GlyphRun& run : fragment.LineAt(line).runs) {
      // As in PaintRun, a marker can belong to a link but is not put into a language Span.
      if (run.kind == layout::RunKind::Marker)
        return TextElement(LinkAt(fragment, run.start), -1, false, owner);
      if (run.kind == layout::RunKind::Object) return owner.text;
      // Runs that show no glyphs do not settle the holder; the search goes on to the next run, on
      // a later line if need be.
      if (run.kind == layout::RunKind::Break || !run.face || run.content.Empty()) continue;
      const layout::Position start = run.content.ClusterStart(0);
      const bool linkable = run.noteId < 0 && !run.listLabel;
      return TextElement(linkable ? LinkAt(fragment, start) : -1, run.listLabel ? -1 : StretchAt(start),
                         run.listLabel, owner);
    }
  }
  // With nothing shown in the fragment, the paragraph's own element holds the decorations, and
  // PaintParagraph puts the white space there as well.
  return owner.text;
}

bool PagePainter::IsHighlighted(const layout::ParagraphFragment& fragment,
                                const layout::GlyphRun& run) const {
  return !run.listLabel && IsSetColor(StyleOf(fragment, run).highlight);
}

void PagePainter::PaintHighlight(const layout::ParagraphFragment& fragment, size_t line,
                                 const layout::GlyphRun& run, double x, double width) {
  if (!IsHighlighted(fragment, run) || width <= 0) return;
  const layout::TextStyle& style = StyleOf(fragment, run);
  const layout::Line& shown = fragment.LineAt(line);
  // A path may not be painted inside a PDF text object, so the open one ends first. The
  // marked-content container stays open.
  EndText();
  // The rectangle is given by its lower edge. On a page 792 points high, a line at 100 with a
  // height of 14 gives y = 792 - 114 = 678, and the fill reaches up to 692.
  drawing_.stream.FillRectangle(x, PdfY(fragment.TopOf(line) + shown.height), width, shown.height,
                                RgbOf(style.highlight));
  // The box is drawn in either case; only the count leaves out a text shading that lies in a
  // paragraph with shading of its own.
  if (!(style.shadingFill && IsShaded(fragment)))
    decorations_.Add(DecorationCount::Kind::Highlight, line, x, width);
}

void PagePainter::PaintRun(const layout::ParagraphFragment& fragment, size_t line,
                           const layout::GlyphRun& run, const ParagraphOwner& owner) {
  switch (run.kind) {
    case layout::RunKind::Marker: {
      const int32_t link = LinkAt(fragment, run.start);
      const pdf::Element element = link >= 0 && !artifact_ ? LinkElement(link, owner) : owner.text;
      EnsureOpen(element, TypeName(element));
      PaintMarker(fragment, line, run);
      return;
    }
    case layout::RunKind::Object:
      if (run.object.placeholder) {
        PaintCheckBox(fragment, line, run, owner);
      } else {
        PaintInlineObject(fragment, line, run, owner);
      }
      return;
    case layout::RunKind::Break:
      return;
    case layout::RunKind::Text:
    case layout::RunKind::Tab:
      break;
  }
  // Runs without a face or content have no clusters to split, so they are finished here, before
  // the loop.
  if (!run.face || run.content.Empty()) {
    // Nothing is shown, but the run's room keeps its highlight.
    if (IsHighlighted(fragment, run)) {
      EnsureOpen(owner.text, TypeName(owner.text));
      PaintHighlight(fragment, line, run, fragment.x + run.x, run.width);
    }
    return;
  }
  double x = fragment.x + run.x;
  size_t first = 0;
  const layout::RunContent& content = run.content;
  // Each pass draws the longest piece that shares one link and one language stretch. If ten
  // clusters at positions 0 to 9 have a link over 4 to 6 and no foreign stretch, the pieces are
  // [0, 4), [4, 7) and [7, 10).
  while (first < content.ClusterCount()) {
    // A note's reference mark never joins a link; other text follows the link it lies in.
    const bool linkable = run.noteId < 0 && !run.listLabel;
    const layout::Position from = content.ClusterStart(first);
    const LinkStretch links = linkable ? LinkFrom(fragment, from) : LinkStretch();
    const int32_t link = links.link;
    const int32_t stretch = run.listLabel ? -1 : StretchAt(from);
    // A piece holds at least one cluster, so the loop advances even where the link changes at the
    // very next one.
    size_t end = first + 1;
    while (end < content.ClusterCount() &&
           (!linkable || SharesLink(fragment, links, from, content.ClusterStart(end))) &&
           (run.listLabel ? -1 : StretchAt(content.ClusterStart(end))) == stretch) {
      ++end;
    }
    const pdf::Element element = TextElement(link, stretch, run.listLabel, owner);
    double width = 0;
    for (size_t c = first; c < end; ++c) width += content.ClusterAdvance(c);
    // The container must be open before the highlight is filled, so that box and text share it.
    // NoteLinkBox below also relies on this piece's element being the open owner.
    EnsureOpen(element, TypeName(element));
    PaintHighlight(fragment, line, run, x, width);
    PaintClusters(fragment, line, run, first, end, x, link >= 0 || run.listLabel);
    if (link >= 0) {
      // The link's area takes the full height of the line, not that of the glyphs, and stays in
      // layout coordinates.
      const layout::Rect box{x, fragment.TopOf(line), width, fragment.LineAt(line).height};
      if (artifact_) {
        NoteArtifactLinkBox(link, box);
      } else {
        NoteLinkBox(link, box);
      }
    }
    // The advance is summed over the whole piece, so the next one starts exactly where this one
    // ends, whichever element it goes to.
    x += width;
    first = end;
  }
}

void PagePainter::PaintClusters(const layout::ParagraphFragment& fragment, size_t line,
                                const layout::GlyphRun& run, size_t first, size_t end, double x,
                                bool bridgeOnly) {
  const layout::TextStyle& style = StyleOf(fragment, run);
  // A size set on the run takes precedence over the one its style gives.
  const double size = run.fontSize > 0 ? run.fontSize : style.EffectiveSize();
  const double scale = style.horizontalScale > 0 ? style.horizontalScale : 1;
  // The text's own colour comes first, then the default of the text box being drawn. With neither,
  // RgbOf turns the unset colour into the one to paint.
  const Rgb color = IsSetColor(style.color) || !boxTextColor_ ? RgbOf(style.color) : *boxTextColor_;
  const int renderMode = run.syntheticBold ? kFillStroke : kFill;
  // PDF coordinates grow upwards, so a positive shift is added here to raise the text. In layout
  // coordinates, further down, the same shift is subtracted.
  const double baseline = PdfY(BaselineOf(fragment, line)) + run.baselineShift;
  const double slant = run.syntheticItalic ? kSyntheticSlant : 0;
  double width = 0;
  for (size_t c = first; c < end; ++c) width += run.content.ClusterAdvance(c);
  // Drawn before the text state is set, because filling the shadow ends the text object and the
  // glyphs have to be painted over it.
  if (style.shadow) PaintShadow(run, first, end, {x, baseline, size, scale, slant});
  std::vector<ShownSpan> spans = ShownSpansOf(context_.fonts, run, first, end, x, size, scale);
  // With no spans, one entry without codes still sets the font and the text position, and nothing
  // is shown.
  if (spans.empty()) spans.push_back({false, size, x, {}});
  for (const ShownSpan& span : spans) {
    SetTextState(context_.fonts.ResourceOf(run.face.get(), span.smallCapitals), span.size, renderMode, color);
    // The stroke follows the span's own size, so small capitals get a thinner one: 0.36 points at
    // 12, but 0.27 at 9.
    if (run.syntheticBold) drawing_.stream.SetLineWidth(span.size * kSyntheticBoldStroke);
    drawing_.stream.SetTextMatrix(scale, slant, span.x, baseline);
    if (!span.codes.empty()) drawing_.stream.Show(span.codes, 2);
  }
  // Layout coordinates again. With a baseline at 100, a shift of 3 and a size of 10 this is 97;
  // the underline then starts at 98.2 and a strike at 94.2.
  const double top = BaselineOf(fragment, line) - run.baselineShift;
  // Tabs pass through here too, but get no underline from this branch, whereas the strike below
  // applies to them.
  if (style.underline != layout::Underline::None && run.kind == layout::RunKind::Text) {
    // The rule is queued in `lines_` instead of being filled at once, so the text object can stay
    // open for the pieces that follow.
    lines_.push_back({{x, top + size * kUnderlineDrop, width, size * kLineThickness}, color});
    CountDecoration(DecorationCount::Kind::Underline, line, x, width, bridgeOnly);
  }
  if (style.strike || style.doubleStrike) {
    lines_.push_back({{x, top - size * kStrikeRise, width, size * kLineThickness}, color});
    CountDecoration(DecorationCount::Kind::Strike, line, x, width, bridgeOnly);
  }
}

void PagePainter::PaintShadow(const layout::GlyphRun& run, size_t first, size_t end,
                              const GlyphSetting& setting) {
  const std::string outline = ShadowOutline(run, first, end, setting);
  // Leaving before EndText keeps the text object open when there is no shadow to fill.
  if (outline.empty()) return;
  EndText();
  drawing_.stream.FillPath(outline, kShadowGrey);
}

void PagePainter::CountDecoration(DecorationCount::Kind kind, size_t line, double x, double width,
                                  bool bridgeOnly) {
  if (bridgeOnly) {
    decorations_.Bridge(kind, line, x, width);
  } else {
    decorations_.Add(kind, line, x, width);
  }
}

void PagePainter::PaintMarker(const layout::ParagraphFragment& fragment, size_t line,
                              const layout::GlyphRun& run) {
  // A marker is single-byte text without advance at its true place: the engine draws it as one
  // invisible run, a printer character by character in the run's colour.
  const layout::TextStyle& style = StyleOf(fragment, run);
  const bool printing = context_.mode == DrawingMode::Printer;
  SetTextState(kMarkerResource, style.EffectiveSize(), printing ? kFill : kInvisible,
               printing ? RgbOf(style.color) : Rgb{});
  drawing_.stream.SetTextMatrix(1, 0, fragment.x + run.x, PdfY(BaselineOf(fragment, line)));
  // For the text "ab" the printer path shows two strings of one code each and clears the list
  // after each. Otherwise both codes gather and go out in the single call after the loop.
  std::vector<ShownCode> codes;
  for (char16_t character : run.content.Text()) {
    codes.push_back({MarkerCode(character), 0});
    if (!printing) continue;
    drawing_.stream.Show(codes, 1);
    codes.clear();
  }
  if (!codes.empty()) drawing_.stream.Show(codes, 1);
}

void PagePainter::PaintDecorations(const std::vector<layout::Decoration>& decorations) {
  // Borders and shading are painted as paths, which a text object may not contain.
  EndText();
  for (const layout::Decoration& decoration : decorations) {
    const layout::Rect& r = decoration.rect;
    // Turns the layout rectangle over: its bottom becomes the lower edge in PDF coordinates, while
    // width and height stay as they are.
    PaintBorderSide(drawing_.stream,
                    BorderSide{r.x, PdfY(r.Bottom()), r.width, r.height, decoration.join, decoration.shadow},
                    decoration.pattern, RgbOf(decoration.color));
  }
}

// Finds the element by link and paragraph together. A link that runs over several runs or lines of
// one paragraph gets one element, while the same link in another paragraph gets its own.
pdf::Element PagePainter::LinkElement(int32_t link, const ParagraphOwner& owner) {
  for (const LinkPlacement& placement : drawing_.links) {
    if (placement.link == link && placement.parent == owner.text) return placement.element;
  }
  LinkPlacement placement;
  placement.link = link;
  placement.parent = owner.text;
  placement.element = NewElement(types::kLink);
  if (owner.inToc) {
    // A table of contents entry refers to its heading; the annotation that takes the reader
    // there belongs to a Link element, which the Reference holds.
    const pdf::Element reference = NewElement(types::kReference);
    drawing_.tags.AddElement(owner.text, reference);
    drawing_.tags.AddElement(reference, placement.element);
  } else {
    drawing_.tags.AddElement(owner.text, placement.element);
  }
  // This is the index of the container opened next, as the caller opens one for the new element
  // right after this call. With three containers so far, the link starts at index 3.
  placement.firstContainer = drawing_.tags.ContainerCount();
  placement.lastContainer = placement.firstContainer;
  drawing_.links.push_back(placement);
  return placement.element;
}

void PagePainter::FindLanguages(const layout::ParagraphFragment& fragment, const ParagraphOwner& owner) {
  // Forgetting the previous paragraph's Span matters because stretch numbers start at 0 again in
  // each paragraph, and an old Span could otherwise be taken for the new one.
  languages_ = {};
  spanStretch_ = -1;
  span_ = pdf::Element();
  const document::Paragraph* model = ModelParagraph(fragment);
  // The list of stretches then stays empty, StretchAt answers -1 throughout, and no Span is made.
  if (model == nullptr || owner.text == pdf::Element()) return;
  languages_ = LanguagesOf(context_.model, *model, context_.structure.Language());
}

// The end is exclusive: a stretch [5, 9) holds position 8 but not 9. The result is an index into
// the current paragraph's foreign stretches and means nothing for another paragraph.
int32_t PagePainter::StretchAt(layout::Position offset) const {
  const std::vector<LanguageStretch>& stretches = languages_.foreign;
  for (size_t i = 0; i < stretches.size(); ++i) {
    if (offset >= stretches[i].start && offset < stretches[i].end) return static_cast<int32_t>(i);
  }
  return -1;
}

pdf::Element PagePainter::StretchElement(int32_t stretch, const ParagraphOwner& owner) {
  // A Span is reused only while its own container is the open one. If a link covers the middle of
  // a foreign stretch, the text after the link gets a second Span, since the link's container has
  // come between.
  if (stretch == spanStretch_ && open_ && owner_ == span_) return span_;
  spanStretch_ = stretch;
  span_ = NewElement(types::kSpan);
  drawing_.tags.AddElement(owner.text, span_);
  context_.structure.SetLanguage(span_, languages_.foreign[static_cast<size_t>(stretch)].language);
  return span_;
}

int32_t PagePainter::LinkAt(const layout::ParagraphFragment& fragment, layout::Position offset) const {
  return LinkFrom(fragment, offset).link;
}

LinkStretch PagePainter::LinkFrom(const layout::ParagraphFragment& fragment, layout::Position offset) const {
  // Runs count their positions from the paragraph's start; links lie at story positions.
  const layout::Position start = fragment.paragraph->start;
  // For a paragraph starting at story position 100, offset 5 is looked up at 105. A stretch found
  // to last until 112 is returned as lasting until 12.
  LinkStretch stretch = context_.links.LinkFrom(ModelStory(fragment.story), start + offset);
  // The default value of `until` is not a story position, so it is passed on without being
  // shifted.
  if (stretch.until != LinkStretch().until) stretch.until -= start;
  return stretch;
}

bool PagePainter::SharesLink(const layout::ParagraphFragment& fragment, const LinkStretch& stretch,
                             layout::Position from, layout::Position offset) const {
  // Saves a lookup for each cluster within the range already known. Outside it the link is looked
  // up again, since neighbouring ranges may carry the same one.
  if (offset >= from && offset < stretch.until) return true;
  return LinkAt(fragment, offset) == stretch.link;
}

void PagePainter::GrowLinkBox(LinkPlacement& placement, const layout::Rect& box) {
  // A box without extent has no place yet. Merging with it would stretch the link's area to a
  // corner where nothing was drawn, so the first real box replaces it.
  const bool empty = placement.box.width <= 0 && placement.box.height <= 0;
  if (empty) {
    placement.box = box;
  } else {
    // Takes the smallest rectangle around both. Joining {10, 20, 30, 12} and {5, 34, 50, 12} gives
    // x 5, y 20, width 55 - 5 = 50 and height 46 - 20 = 26.
    const double x = std::min(placement.box.x, box.x), y = std::min(placement.box.y, box.y);
    placement.box = {x, y, std::max(placement.box.Right(), box.Right()) - x,
                     std::max(placement.box.Bottom(), box.Bottom()) - y};
  }
}

void PagePainter::NoteLinkBox(int32_t link, const layout::Rect& box) {
  for (LinkPlacement& placement : drawing_.links) {
    // Comparing with the open container's owner keeps the same link in other paragraphs untouched.
    // It also means the link's container must be open when this is called.
    if (placement.link != link || placement.element != owner_) continue;
    GrowLinkBox(placement, box);
    // Container indices start at 0, so the one open now is the count less one.
    placement.lastContainer = drawing_.tags.ContainerCount() - 1;
  }
}

void PagePainter::NoteArtifactLinkBox(int32_t link, const layout::Rect& box) {
  // A link in a header or footer keeps its text in the artifact; its annotation belongs to a
  // "Link" element of its own at the end of the section, where it stands between no two parts
  // of a cut element.
  const int32_t container = drawing_.tags.ContainerCount() - 1;
  for (LinkPlacement& placement : drawing_.links) {
    // One placement serves a link across the page's artifacts: later pieces of it widen the same
    // box and move the last container on, instead of adding another element.
    if (placement.link != link || placement.parent != pdf::Element() || !placement.inArtifact) continue;
    GrowLinkBox(placement, box);
    placement.lastContainer = container;
    return;
  }
  LinkPlacement placement;
  placement.link = link;
  placement.inArtifact = true;
  placement.element = NewElement(types::kLink);
  drawing_.tags.AddTrailing(placement.element);
  placement.firstContainer = placement.lastContainer = container;
  placement.box = box;
  drawing_.links.push_back(placement);
}

void PagePainter::Measure(const ParagraphOwner& owner, const layout::ParagraphFragment& fragment) {
  // Text without an element, as in an artifact, has nothing to report or style.
  if (owner.text == pdf::Element()) return;
  const std::optional<TextLook> text = TextLookOf(fragment);
  // The listener hears only of sizes that text is shown in.
  const TextLook measured = text.value_or(TextLook{});
  // Has to follow PaintParagraph, which fills the decoration count that is totalled here.
  drawing_.measures.push_back({owner.text, measured.size, measured.bold, decorations_.Total(fragment)});
  // Unlike the report above, the styling of an empty paragraph uses the size and weight of its
  // white space.
  const TextLook look = text ? *text : WhiteSpaceLookOf(fragment);
  const DynamicView& view = context_.structure.View();
  view.StyleText(owner.text, look);
  view.StyleText(owner.label, look);
}

}  // namespace standins::engine
