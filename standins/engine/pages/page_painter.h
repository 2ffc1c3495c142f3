// Draws one laid-out page: its header and footer as pagination artifacts, its body with one
// element per paragraph, table, row and cell on the page, its floating shapes after their
// anchors (those behind the text drawn under all of it), and its notes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "standins/engine/content/opacity_states.h"
#include "standins/engine/figures/shape_outline.h"
#include "standins/engine/figures/shape_paint.h"
#include "standins/engine/links/link_index.h"
#include "standins/engine/pages/behind_text_layer.h"
#include "standins/engine/pages/decoration_count.h"
#include "standins/engine/pages/draw_context.h"
#include "standins/engine/pages/list_nesting.h"
#include "standins/engine/pages/page_drawing.h"
#include "standins/engine/pages/text_shadow.h"
#include "standins/engine/structure/table_grid.h"
#include "standins/engine/structure/text_language.h"

namespace standins::document {
class Paragraph;
class Row;
class Shape;
class Story;
}  // namespace standins::document

namespace standins::engine {

/// The elements that a paragraph's content goes into.
struct ParagraphOwner {
  /// The element of the paragraph's text (P, a heading, TOCI or LBody).
  pdf::Element text;
  /// The list label's element, or none.
  pdf::Element label;
  /// Links become "Reference" elements in a table of contents.
  bool inToc = false;
};

/// Draws one page into a PageDrawing.
class PagePainter {
 public:
  PagePainter(DrawContext& context, const layout::Page& page);

  /// Draws the page.
  PageDrawing Paint();

 private:
  /// A paragraph that goes on in the page's next column, whose element the rest joins.
  struct ColumnCut {
    const document::Paragraph* model = nullptr;
    pdf::Element parent;
    ParagraphOwner owner;
    pdf::Element block;
  };
  // Page level (page_painter.cpp).
  void PaintPagination(const std::vector<layout::PageItem>& items, const char* subtype, bool header);
  void PaintBody();
  /// The endnotes that close the body on the last pages, then the page's footnotes.
  void PaintNotes();
  void PaintNoteItems(std::span<const layout::PageItem> items);
  void PaintRules();
  /// The numbers in the margin beside counted lines, as a layout artifact.
  void PaintLineNumbers();
  void PaintRemainingFloats();

  // Blocks (block_painting.cpp): a sequence of items under one parent.
  void PaintItems(std::span<const layout::PageItem> items, pdf::Element parent, bool topLevel);
  pdf::Element PaintParagraphBlock(const layout::ParagraphFragment& fragment, pdf::Element parent,
                                   bool topLevel);
  /// With the dynamic view, draws a section-break paragraph as an artifact and a display
  /// equation into the element of the paragraph before it; false when the paragraph needs an
  /// element of its own.
  bool PaintOutsideOwnElement(const layout::ParagraphFragment& fragment, const document::Paragraph* model,
                              pdf::Element parent);
  void PaintTable(const layout::TableFragment& table, pdf::Element parent, bool topLevel);
  /// The element of the paragraph that `fragment` continues from the page's previous column.
  const ColumnCut* ColumnCutContinuedBy(const layout::ParagraphFragment& fragment,
                                        const document::Paragraph* model, pdf::Element parent) const;
  /// Draws a fragment into its element and places the shapes anchored in it.
  void FinishParagraphBlock(const layout::ParagraphFragment& fragment, const document::Paragraph* model,
                            const ParagraphOwner& owner, pdf::Element block, pdf::Element parent,
                            bool topLevel);
  /// The cells of a table part for its grid.
  std::vector<std::vector<GridCell>> GridCellsOf(const layout::TableFragment& table) const;
  /// Draws a cell's content into its element.
  void PaintCell(const layout::CellFragment& cell, pdf::Element element);
  void PaintUntagged(const std::vector<layout::PageItem>& items);
  void PaintUntaggedTable(const layout::TableFragment& table);
  void Place(pdf::Element element, pdf::Element parent, bool topLevel, bool continues, bool interposed);
  const document::Row* ModelRow(const layout::RowFragment& row) const;
  void PaintCellFrame(const layout::CellFragment& cell);
  void PaintCellBorders(const layout::CellFragment& cell);
  /// The section's page borders, as a layout artifact before or after all else on the page.
  void PaintPageBorders();

  // Paragraph content (paragraph_painting.cpp).
  void PaintParagraph(const layout::ParagraphFragment& fragment, const ParagraphOwner& owner);
  void PaintRun(const layout::ParagraphFragment& fragment, size_t line, const layout::GlyphRun& run,
                const ParagraphOwner& owner);
  /// Draws clusters [first, end) of a run at x; `bridgeOnly` when they are a hyperlink's text or
  /// a list label, whose decorations the structure pass does not count.
  void PaintClusters(const layout::ParagraphFragment& fragment, size_t line, const layout::GlyphRun& run,
                     size_t first, size_t end, double x, bool bridgeOnly);
  /// Fills the shadow of clusters [first, end) of a run in the open container, just before the
  /// text it lies under.
  void PaintShadow(const layout::GlyphRun& run, size_t first, size_t end, const GlyphSetting& setting);
  /// Counts a decorated piece, or with `bridgeOnly` only joins the stretch it continues.
  void CountDecoration(DecorationCount::Kind kind, size_t line, double x, double width, bool bridgeOnly);
  void PaintMarker(const layout::ParagraphFragment& fragment, size_t line, const layout::GlyphRun& run);
  void PaintInlineObject(const layout::ParagraphFragment& fragment, size_t line, const layout::GlyphRun& run,
                         const ParagraphOwner& owner);
  /// Draws the square of a check-box form field in the room the layout keeps for it, in a
  /// container of its own (check_box_painting.cpp).
  void PaintCheckBox(const layout::ParagraphFragment& fragment, size_t line, const layout::GlyphRun& run,
                     const ParagraphOwner& owner);
  void PaintDecorations(const std::vector<layout::Decoration>& decorations);
  /// The element that text shows in: its link, its stretch in another language, the list label
  /// or the paragraph's own.
  pdf::Element TextElement(int32_t link, int32_t stretch, bool listLabel, const ParagraphOwner& owner);
  /// The element whose content the fragment's shading and borders are drawn in: the one its
  /// first text shows in, so that the paragraph's own content begins with text, as the structure
  /// pass measures its lines by it.
  pdf::Element DecorationHolder(const layout::ParagraphFragment& fragment, const ParagraphOwner& owner);
  bool IsHighlighted(const layout::ParagraphFragment& fragment, const layout::GlyphRun& run) const;
  /// Fills the highlight behind a piece of a run's text in the open container, the one its text
  /// goes to: an element's content then begins with its text, not with a box of its own.
  void PaintHighlight(const layout::ParagraphFragment& fragment, size_t line, const layout::GlyphRun& run,
                      double x, double width);
  /// The link at a position of the paragraph (counted from its start), or -1.
  int32_t LinkAt(const layout::ParagraphFragment& fragment, layout::Position offset) const;
  /// The link at a position of the paragraph, and the positions after it (counted from the
  /// paragraph's start too) that share it.
  LinkStretch LinkFrom(const layout::ParagraphFragment& fragment, layout::Position offset) const;
  /// Whether the text at `offset` of the paragraph has the link of `stretch`, asked at `from`.
  bool SharesLink(const layout::ParagraphFragment& fragment, const LinkStretch& stretch,
                  layout::Position from, layout::Position offset) const;
  pdf::Element LinkElement(int32_t link, const ParagraphOwner& owner);
  /// Finds the paragraph's language and the stretches of its text in another language than its
  /// element's; none for a paragraph without an element.
  void FindLanguages(const layout::ParagraphFragment& fragment, const ParagraphOwner& owner);
  /// The stretch in another language that holds a position of the paragraph, or -1.
  int32_t StretchAt(layout::Position offset) const;
  /// The Span that names the language of a stretch: the one being filled, else a new kid of the
  /// paragraph's element, so that the kids keep the text's order.
  pdf::Element StretchElement(int32_t stretch, const ParagraphOwner& owner);
  void NoteLinkBox(int32_t link, const layout::Rect& box);
  void NoteArtifactLinkBox(int32_t link, const layout::Rect& box);
  static void GrowLinkBox(LinkPlacement& placement, const layout::Rect& box);

  // Figures (figure_painting.cpp).
  void PaintFloatsAnchoredIn(const layout::ParagraphFragment& fragment, pdf::Element parent, bool topLevel);
  /// Draws a floating shape where its element stands in reading order; one behind the text
  /// goes into the behind-text layer.
  void PaintFloat(const layout::FloatFragment& shape, pdf::Element parent, bool topLevel);
  void PaintFloatElement(const layout::FloatFragment& shape, pdf::Element parent, bool topLevel);
  /// Whether a floating shape goes into the behind-text layer: one wrapped behind the text, in the
  /// engine's own output.
  /// Where a text box's text is cut in PDF points; none where its box grows or on a print.
  std::optional<layout::Rect> TextClipOf(const std::optional<layout::Rect>& clip) const;
  bool DrawnUnderText(const layout::FloatFragment& placed) const;
  void PaintShapeContent(const document::Shape* shape, const layout::Rect& frame);
  /// The shape's text path, picture or outline in its frame, before any turn.
  void PaintLevelShapeContent(const document::Shape* shape, const layout::Rect& frame);
  /// Turns what follows about the frame's centre, as the shape's rotation turns it.
  void TurnAboutCentre(const layout::Rect& frame, double clockwiseDegrees);
  /// A shape without a picture: its shadow, fill, outline and arrow heads, each with its opacity,
  /// in the shape's geometry.
  void PaintShapeFrame(const document::Shape* shape, const layout::Rect& frame);
  void PaintShapeShadow(const ShapePaint& paint, const ShapeGeometry& geometry, const layout::Rect& frame);
  /// The shape's solid or gradient fill inside one of its paths.
  void PaintShapeFill(const ShapePaint& paint, const PlacedPath& path, const layout::Rect& frame);
  /// The inner shadow inside `path`: what the path `moved` by the shadow's offset leaves uncovered.
  void PaintInnerShadow(const ShapeShadow& shadow, const PlacedPath& path, const PlacedPath& moved,
                        const layout::Rect& frame);
  void PaintArrowHeads(const ShapeStroke& line, const PlacedPath& path);
  /// The XObject that shows a picture or chart in `frame`; empty for a shape with none.
  std::string PictureOf(const document::Shape* shape, const layout::Rect& frame);
  /// Draws with `opacity` on `side`: through a graphics state of the page when it is below 1,
  /// not at all when it is 0.
  void PaintWithOpacity(PaintSide side, double opacity, const std::function<void()>& draw);
  /// Draws through the graphics state `state` (a soft mask), made a resource of the page.
  void PaintThroughState(pdf::Object state, const std::function<void()>& draw);
  /// Draws each member of `group` as a figure of its own, or as a text box holding its text from
  /// `texts`; `ordinal` counts the members drawn so far, depth first, as the layout counts them.
  void PaintGroupMembers(const document::Shape& group, pdf::Element element, const layout::Rect& frame,
                         const std::vector<layout::MemberText>& texts, int32_t& ordinal);
  /// Draws a group member that holds text: its frame as a figure, then its paragraphs.
  void PaintMemberTextBox(const document::Shape& member, pdf::Element parent, const layout::Rect& frame,
                          const layout::MemberText& text);
  // Floating shapes of headers and footers (artifact_floats.cpp), inside their pagination artifact.
  /// Draws a shape with its text box's text, or a group's members with theirs, untagged.
  void PaintArtifactFloat(const layout::FloatFragment& placed);
  void PaintArtifactMembers(const document::Shape& group, const layout::Rect& frame,
                            const std::vector<layout::MemberText>& texts, int32_t& ordinal);
  /// A text box's text, in its shape's text colour and cut to `clip` where the box does not grow.
  void PaintArtifactText(const document::Shape* shape, const std::vector<layout::PageItem>& items,
                         const std::optional<layout::Rect>& clip);
  /// Records a shape's key for the listener, or its hyperlink as a link of its own.
  void NoteShapeLink(const document::Shape* shape, pdf::Element element, const layout::Rect& frame);

  // Containers (containers.cpp): the open top-level marked-content container.
  void Open(pdf::Element owner, const char* tag);
  void OpenArtifact(const std::string& properties);
  void Close();
  void EnsureOpen(pdf::Element owner, const char* tag);
  void BeginText();
  void EndText();
  void SetTextState(const std::string& font, double size, int renderMode, const Rgb& fill);

  double PdfY(double layoutY) const { return page_.geometry.height - layoutY; }
  /// A rectangle of the layout (y downwards from the page's top) in PDF points.
  std::optional<layout::Rect> PdfRect(const std::optional<layout::Rect>& rect) const {
    if (!rect) return std::nullopt;
    return layout::Rect{rect->x, PdfY(rect->Bottom()), rect->width, rect->height};
  }
  const char* TypeName(pdf::Element element) const;
  pdf::Element NewElement(const char* type);
  /// Ends the open lists and table of contents: the next entry starts new ones.
  void EndLists() {
    lists_.End();
    toc_ = pdf::Element();
  }
  /// Records the size, weight and decorations of the paragraph's elements for the listener and,
  /// with a dynamic view, writes them into their styles.
  void Measure(const ParagraphOwner& owner, const layout::ParagraphFragment& fragment);
  const document::Story* ModelStory(layout::StoryId id) const;
  const document::Paragraph* ModelParagraph(const layout::ParagraphFragment& fragment) const;

  DrawContext& context_;
  const layout::Page& page_;
  PageDrawing drawing_;
  /// What the shapes behind the text draw, put under the body when the page is done.
  BehindTextLayer behindText_;
  std::vector<bool> floatDrawn_;

  // The open container; inside an artifact every drawing goes into it.
  bool open_ = false;
  bool artifact_ = false;
  pdf::Element owner_;
  bool inText_ = false;
  std::string font_;
  double fontSize_ = 0;
  int renderMode_ = 0;
  std::optional<Rgb> fill_;
  std::vector<std::pair<layout::Rect, Rgb>> lines_;
  /// The colour of text without one of its own inside the text box being drawn, from the box's style.
  std::optional<Rgb> boxTextColor_;

  // The paragraph being drawn.
  int32_t currentLink_ = -1;
  ParagraphLanguages languages_;
  /// The stretch whose Span is being filled, and that Span.
  int32_t spanStretch_ = -1;
  pdf::Element span_;
  DecorationCount decorations_;
  std::vector<std::pair<pdf::Element, const char*>> types_;
  // The lists and the table of contents that the next paragraph continues.
  ListNesting lists_;
  pdf::Element toc_;
  pdf::Element listParent_;
  std::optional<ColumnCut> columnCut_;
};

}  // namespace standins::engine
