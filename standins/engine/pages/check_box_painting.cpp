// A check-box form field as a print shows it: a small stroked square in the room the layout
// keeps at the field's end mark. The square is a path in a container of its own inside the
// paragraph's element, and counts among the paragraph's drawn decorations, since no formatting
// explains it. Where a form widget is laid over it later, the widget shows the field's state;
// elsewhere a checked box is drawn with a cross in its square, as paper shows it.
#include <algorithm>
#include <string>

#include "standins/document/model/story.h"
#include "standins/engine/content/content_stream.h"
#include "standins/engine/forms/form_fields.h"
#include "standins/engine/pages/page_painter.h"
#include "standins/layout/lines/check_box_square.h"

namespace standins::engine {
namespace {

/// The square's outline, as wide as the widget's own box; the cross is drawn as wide.
constexpr double kOutlineWidth = 0.5;
/// The share of the square's side that the cross keeps free on each side.
constexpr double kCrossMargin = 0.2;
/// What the cross is marked as: drawing that belongs to no element.
constexpr char kLayoutArtifact[] = "<</Type /Layout>>";

/// Only the main story's form fields become widgets, and only a drawing of every page gets them:
/// a print always, the engine's own output through the printed copy that is made for it.
bool WidgetCovers(const DrawContext& context, layout::StoryId story) {
  if (story.type != layout::StoryType::Main) return false;
  const std::vector<pdf::Page>& pages = context.pageMap.pages;
  return std::none_of(pages.begin(), pages.end(), [](pdf::Page page) { return page.IsNone(); });
}

/// The two diagonals of the square, less its margin, as path construction operators that end
/// with a line break, ready for the painting operator; `pdfBottom` is the square's lower edge in
/// PDF points.
std::string CrossPath(const layout::Rect& square, double pdfBottom) {
  const double side = std::min(square.width, square.height);
  const double margin = side * kCrossMargin;
  const std::string left = NumberText(square.x + margin), right = NumberText(square.x + side - margin);
  const std::string bottom = NumberText(pdfBottom + margin), top = NumberText(pdfBottom + side - margin);
  return left + " " + bottom + " m " + right + " " + top + " l " + left + " " + top + " m " + right + " " +
         bottom + " l\n";
}

/// Whether the box must show that it is checked itself: it is, and no widget will lie over it.
bool ShowsCrossedSquare(const DrawContext& context, layout::StoryId id, const document::Story* story,
                        layout::Position endMark) {
  if (WidgetCovers(context, id) || story == nullptr) return false;
  return CheckBoxEndingAtIsChecked(*story, endMark);
}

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
  const bool crossed = ShowsCrossedSquare(context_, fragment.story, ModelStory(fragment.story), run.start);
  if (ownContainer) {
    Close();
    decorations_.AddCheckBox();
    // The square's container holds the square alone, for the dynamic view's check-box step; the
    // cross is drawing only.
    if (crossed) OpenArtifact(kLayoutArtifact);
  }
  if (crossed) drawing_.stream.StrokePath(CrossPath(square, PdfY(square.Bottom())), Rgb{}, kOutlineWidth);
  if (ownContainer && crossed) Close();
}

}  // namespace standins::engine
