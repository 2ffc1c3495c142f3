// A check-box form field as a print shows it: a small stroked square in the room the layout
// keeps at the field's end mark. The square is a path in a container of its own inside the
// paragraph's element, and counts among the paragraph's drawn decorations, since no formatting
// explains it; a form widget laid over it later shows the field's state.
#include "standins/engine/pages/page_painter.h"
#include "standins/layout/lines/check_box_square.h"

namespace standins::engine {
namespace {

/// The square's outline, as wide as the widget's own box.
constexpr double kOutlineWidth = 0.5;

}  // namespace

void PagePainter::PaintCheckBox(const layout::ParagraphFragment& fragment, size_t line,
                                const layout::GlyphRun& run, const ParagraphOwner& owner) {
  const layout::Rect square = layout::CheckBoxSquare(fragment.x + run.x, fragment.TopOf(line),
                                                     fragment.LineAt(line).height, run.width);
  if (square.width <= kOutlineWidth) return;
  // Inside an artifact the square joins the open container, as everything drawn there does.
  const bool ownContainer = !artifact_;
  if (ownContainer) {
    Open(owner.text, TypeName(owner.text));
  } else {
    EnsureOpen(owner.text, TypeName(owner.text));
  }
  EndText();
  // The outline lies inside the square, as the widget's box does.
  const double inset = kOutlineWidth / 2;
  drawing_.stream.StrokeRectangle(square.x + inset, PdfY(square.Bottom()) + inset,
                                  square.width - kOutlineWidth, square.height - kOutlineWidth, Rgb{},
                                  kOutlineWidth);
  if (!ownContainer) return;
  Close();
  decorations_.AddCheckBox();
}

}  // namespace standins::engine
