// The top-level marked-content containers of a page: each holds the content of one element (or
// an artifact) with at most one text object.
#include <cmath>

#include "standins/engine/pages/page_painter.h"
#include "standins/engine/structure/structure_writer.h"

namespace standins::engine {

// Starts a container for `owner`. Closing the one before it first keeps these containers from
// nesting, and the container is entered in the page's tags even when tagging is off and the stream
// gets no marks.
void PagePainter::Open(pdf::Element owner, const char* tag) {
  Close();
  open_ = true;
  owner_ = owner;
  if (context_.structure.Tagging()) drawing_.stream.BeginMarked(tag);
  drawing_.tags.AddContainer(owner);
}

void PagePainter::OpenArtifact(const std::string& properties) {
  Close();
  open_ = true;
  owner_ = pdf::Element();
  if (context_.structure.Tagging()) {
    if (properties.empty()) {
      drawing_.stream.BeginMarked("Artifact");
    } else {
      drawing_.stream.BeginMarked("Artifact", properties);
    }
  }
  drawing_.tags.AddContainer(pdf::Element());
}

void PagePainter::EnsureOpen(pdf::Element owner, const char* tag) {
  // Inside an open artifact everything joins that container, whatever its owner; opening another
  // would end the artifact early.
  if (artifact_ && open_) return;
  if (!open_ || owner_ != owner) Open(owner, tag);
}

void PagePainter::Close() {
  if (!open_) return;
  EndText();
  // The collected rectangles wait until the text object has ended, since PDF allows no path
  // painting inside one, and are filled before the marked content ends, so that they belong to
  // this container.
  for (const auto& [box, color] : lines_) {
    drawing_.stream.FillRectangle(box.x, PdfY(box.Bottom()), box.width, box.height, color);
  }
  lines_.clear();
  if (context_.structure.Tagging()) drawing_.stream.EndMarked();
  open_ = false;
}

void PagePainter::BeginText() {
  if (inText_) return;
  drawing_.stream.BeginText();
  inText_ = true;
  // Forgetting the font and colour makes the next SetTextState write them again, since fills or a
  // restored graphics state between two text objects may have changed them.
  font_.clear();
  fontSize_ = 0;
  renderMode_ = 0;
  fill_.reset();
}

void PagePainter::EndText() {
  if (!inText_) return;
  drawing_.stream.EndText();
  inText_ = false;
}

void PagePainter::SetTextState(const std::string& font, double size, int renderMode, const Rgb& fill) {
  BeginText();
  if (font != font_ || std::fabs(size - fontSize_) > 1e-6) {
    drawing_.stream.SetFont(font, size);
    font_ = font;
    fontSize_ = size;
  }
  if (renderMode != renderMode_) {
    drawing_.stream.SetRenderMode(renderMode);
    renderMode_ = renderMode;
  }
  // An unset fill counts as changed. The stroke colour follows the fill, so render modes that
  // outline glyphs use the same colour.
  if (!fill_ || fill_->red != fill.red || fill_->green != fill.green || fill_->blue != fill.blue) {
    drawing_.stream.SetFill(fill);
    drawing_.stream.SetStroke(fill);
    fill_ = fill;
  }
}

}  // namespace standins::engine
