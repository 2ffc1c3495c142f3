/*
 * Draws one laid-out page into a content stream, together with its tags. Paint fixes the order of
 * the steps, which is also the order in which their containers enter the stream: header, body,
 * floats the body left over, notes, rules, line numbers and footer, with the page borders near the
 * start or at the end. The steps share the drawing, the open container and one flag per float,
 * which keeps a float from being drawn again. Elements made here are remembered with their types,
 * so that a container opened for one later can get the matching tag.
 */
#include "standins/engine/pages/page_painter.h"

#include <algorithm>

#include "standins/document/model/document.h"
#include "standins/document/model/story.h"
#include "standins/engine/content/content_stream.h"
#include "standins/engine/figures/shape_index.h"
#include "standins/engine/structure/structure_types.h"
#include "standins/engine/structure/structure_writer.h"
#include "standins/layout/adapter/document_reader.h"

namespace standins::engine {
namespace {

bool IsHeaderOrFooter(layout::StoryType type) {
  // Relies on the header and footer types standing together in the enum, from the first named here
  // to the last.
  return type >= layout::StoryType::EvenPagesHeader && type <= layout::StoryType::FirstPageFooter;
}

layout::Rect Union(const layout::Rect& a, const layout::Rect& b) {
  // A first box without width and height means nothing has been gathered yet; joining it would
  // stretch the result to the page's corner.
  if (a.width <= 0 && a.height <= 0) return b;
  const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

layout::Rect BoxOf(const layout::PageItem& item) {
  if (const auto* paragraph = item.Paragraph()) {
    // The height covers only the lines this fragment shows, not the whole paragraph, which may be
    // split between pages.
    return {paragraph->x, paragraph->y, paragraph->paragraph->boxWidth,
            paragraph->paragraph->HeightOf(paragraph->firstLine, paragraph->lineCount)};
  }
  return item.Table()->rect;
}

bool InEndnotes(const layout::PageItem& item) {
  const layout::StoryId story = item.Paragraph() != nullptr ? item.Paragraph()->story : item.Table()->story;
  return story.type == layout::StoryType::Endnotes;
}

/// Where the endnotes begin in the body: the layout places them after all of the main text.
size_t EndnotesStart(const std::vector<layout::PageItem>& body) {
  // Without endnotes the search ends at the body's size, so the main text is the whole body and
  // the endnote part is empty.
  const auto first = std::find_if(body.begin(), body.end(), InEndnotes);
  return static_cast<size_t>(first - body.begin());
}

}  // namespace

PagePainter::PagePainter(DrawContext& context, const layout::Page& page)
    : context_(context), page_(page), floatDrawn_(page.floats.size(), false) {}

PageDrawing PagePainter::Paint() {
  const bool printing = context_.mode == DrawingMode::Printer;
  if (page_.pageBordersBehind) PaintPageBorders();
  PaintPagination(page_.header, "Header", true);
  if (printing) PaintPagination(page_.footer, "Footer", false);
  behindText_.MarkSlot(drawing_);
  PaintBody();
  PaintRemainingFloats();
  PaintNotes();
  PaintRules();
  PaintLineNumbers();
  if (!printing) PaintPagination(page_.footer, "Footer", false);
  if (!page_.pageBordersBehind) PaintPageBorders();
  // The steps after the body return early when they have nothing to draw, so a container of the
  // body or the notes may still be open here. It must be closed before the drawing is stacked and
  // handed over.
  Close();
  behindText_.Stack(drawing_);
  // The drawing is moved out, so a painter serves for one call of Paint.
  return std::move(drawing_);
}

void PagePainter::PaintPagination(const std::vector<layout::PageItem>& items, const char* subtype,
                                  bool header) {
  std::vector<size_t> watermarks;
  layout::Rect box;
  for (size_t i = 0; i < page_.floats.size(); ++i) {
    // Shapes anchored in headers and in footers are both gathered by the header's call; the
    // footer's call gathers none, so they are drawn once. They are drawn even on a page whose
    // header has no text.
    if (header && IsHeaderOrFooter(page_.floats[i].story.type)) {
      watermarks.push_back(i);
      box = Union(box, page_.floats[i].rect);
    }
  }
  for (const layout::PageItem& item : items) box = Union(box, BoxOf(item));
  if (items.empty() && watermarks.empty()) return;
  // The box is written as left, bottom, right, top. Layout coordinates run downwards, so the box's
  // lower edge goes through PdfY first.
  const std::string properties = "<</Type /Pagination /Subtype /" + std::string(subtype) + " /BBox [" +
                                 NumberText(box.x) + " " + NumberText(PdfY(box.Bottom())) + " " +
                                 NumberText(box.Right()) + " " + NumberText(PdfY(box.y)) + "]>>";
  OpenArtifact(properties);
  // A watermark, as any shape behind the text, comes first in the header's container; a shape
  // in front of the text comes after the text.
  const auto paintShapes = [&](bool behindText) {
    for (size_t i : watermarks) {
      if ((page_.floats[i].wrap == layout::WrapMode::BehindText) != behindText) continue;
      floatDrawn_[i] = true;
      PaintArtifactFloat(page_.floats[i]);
    }
  };
  paintShapes(true);
  PaintUntagged(items);
  paintShapes(false);
  Close();
}

void PagePainter::PaintBody() {
  const std::span<const layout::PageItem> body(page_.body);
  // The body stops where PaintNotes takes over; both split it with EndnotesStart, so no item is
  // drawn twice or left out between them.
  PaintItems(body.first(EndnotesStart(page_.body)), context_.structure.Sect(), true);
}

void PagePainter::PaintRemainingFloats() {
  for (size_t i = 0; i < page_.floats.size(); ++i) {
    // Shapes of headers and footers are passed over, since they belong in the header's artifact
    // and not under the section's element.
    if (!floatDrawn_[i] && !IsHeaderOrFooter(page_.floats[i].story.type)) {
      floatDrawn_[i] = true;
      PaintFloat(page_.floats[i], context_.structure.Sect(), true);
    }
  }
}

void PagePainter::PaintNotes() {
  const std::span<const layout::PageItem> body(page_.body);
  PaintNoteItems(body.subspan(EndnotesStart(page_.body)));
  PaintNoteItems(page_.footnotes);
}

void PagePainter::PaintNoteItems(std::span<const layout::PageItem> items) {
  // The paragraphs of one note, in a row, form one Footnote or Endnote element.
  const void* currentNote = nullptr;
  pdf::Element note;
  for (const layout::PageItem& item : items) {
    const layout::ParagraphFragment* fragment = item.Paragraph();
    if (fragment == nullptr) continue;
    const document::Paragraph* paragraph = ModelParagraph(*fragment);
    // The container's owner tells one note from the next; it stays null when the paragraph can't
    // be found in the model.
    const void* owning = paragraph != nullptr && paragraph->Container() != nullptr
                             ? paragraph->Container()->Owning()
                             : nullptr;
    // Fragments owned by A, A and B give two elements. The test for an empty element makes the
    // first fragment open one even when its owner is null, which would otherwise equal the
    // starting value. Both variables are local, so a note continued on another page gets an
    // element of its own there.
    if (note == pdf::Element() || owning != currentNote) {
      const bool endnote = fragment->story.type == layout::StoryType::Endnotes;
      note = NewElement(endnote ? types::kEndnote : types::kFootnote);
      drawing_.tags.AddTopLevel({note, true, false});
      currentNote = owning;
    }
    PaintParagraphBlock(*fragment, note, false);
  }
}

void PagePainter::PaintRules() {
  if (page_.rules.empty()) return;
  OpenArtifact("<</Type /Layout>>");
  PaintDecorations(page_.rules);
  Close();
}

void PagePainter::PaintPageBorders() {
  if (page_.pageBorders.empty()) return;
  OpenArtifact("<</Type /Layout>>");
  PaintDecorations(page_.pageBorders);
  Close();
}

void PagePainter::PaintLineNumbers() {
  if (page_.lineNumbers.empty()) return;
  OpenArtifact("<</Type /Layout>>");
  PaintUntagged(page_.lineNumbers);
  Close();
}

const char* PagePainter::TypeName(pdf::Element element) const {
  for (const auto& [known, type] : types_) {
    if (known == element) return type;
  }
  // An element that wasn't made through NewElement, such as one never recorded by this painter, is
  // taken for a paragraph.
  return types::kParagraph;
}

pdf::Element PagePainter::NewElement(const char* type) {
  const pdf::Element element = context_.structure.NewElement(type);
  // Recorded for TypeName, which looks the type up when a container is opened for the element.
  types_.emplace_back(element, type);
  return element;
}

const document::Story* PagePainter::ModelStory(layout::StoryId id) const {
  const document::Document& model = context_.model;
  switch (id.type) {
    case layout::StoryType::Main:
      return &model.Main();
    case layout::StoryType::Footnotes:
      return model.Footnotes();
    case layout::StoryType::Endnotes:
      return model.Endnotes();
    case layout::StoryType::TextFrame:
      return model.TextBoxes();
    case layout::StoryType::Comments:
      return model.Comments();
    default:
      for (const auto& candidate : model.HeadersFooters()) {
        // Headers and footers have no direct accessor by id here, so each one's layout id is
        // worked out and compared. The result is null when none matches, and callers must allow
        // for that.
        if (layout::LayoutStoryOf(model, *candidate) == id) return candidate.get();
      }
      return nullptr;
  }
}

const document::Paragraph* PagePainter::ModelParagraph(const layout::ParagraphFragment& fragment) const {
  const document::Story* story = ModelStory(fragment.story);
  if (story == nullptr) return nullptr;
  // Looks up the start of the whole paragraph, not of the fragment's first line, so each part of a
  // split paragraph leads to the same model paragraph.
  return story->Locate(fragment.paragraph->start).paragraph;
}

}  // namespace standins::engine
