// Pictures and shapes: inline ones as kids of their paragraph, floating ones after their anchor
// (drawn under the page's text when they lie behind it), text boxes with their frame first,
// groups as a figure of figures.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "standins/document/model/click_target.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/shape.h"
#include "standins/engine/content/opacity_states.h"
#include "standins/engine/figures/box_text_colour.h"
#include "standins/engine/figures/member_texts.h"
#include "standins/engine/figures/shape_index.h"
#include "standins/engine/figures/shape_paint.h"
#include "standins/engine/figures/shape_rotation.h"
#include "standins/engine/figures/text_path.h"
#include "standins/engine/images/image_store.h"
#include "standins/engine/pages/behind_text_layer.h"
#include "standins/engine/pages/box_text_color.h"
#include "standins/engine/pages/clip_scope.h"
#include "standins/engine/pages/page_painter.h"
#include "standins/engine/structure/structure_types.h"
#include "standins/engine/structure/structure_writer.h"
#include "standins/layout/adapter/group_layout.h"

namespace standins::engine {
namespace {

/// The light border of a chart's area, drawn as a line over the chart's picture so that it stays
/// sharp at any zoom.
constexpr Rgb kChartBorderColor{0.85, 0.85, 0.85};
constexpr double kChartBorderWidth = 0.75;

const char* FigureTypeOf(const document::Shape* shape) {
  if (shape == nullptr) return types::kFigure;
  switch (shape->kind) {
    case document::ShapeKind::Chart:
      return types::kChart;
    case document::ShapeKind::Diagram:
      return types::kDiagram;
    default:
      return types::kFigure;
  }
}

/// Whether an alternative text carries a media key, "{id}:...".
bool HasKey(const std::u16string& text) {
  return !text.empty() && text.front() == u'{' && text.find(u"}:") != std::u16string::npos;
}

/// The shape of an inline object item at a story position.
const document::Shape* InlineShapeAt(const document::Document& model, layout::StoryId story,
                                     layout::Position at) {
  if (story.type != layout::StoryType::Main) return nullptr;
  const document::Location location = model.Main().Locate(at);
  if (location.paragraph == nullptr) return nullptr;
  const auto [index, offset] = location.paragraph->ItemAt(location.offset);
  if (index >= location.paragraph->items.size()) return nullptr;
  return dynamic_cast<const document::Shape*>(location.paragraph->items[index].object);
}

}  // namespace

void PagePainter::PaintShapeContent(const document::Shape* shape, const layout::Rect& frame) {
  EndText();
  // A text path, a picture and an outline alike turn about the frame's centre.
  const double degrees = shape != nullptr ? ShapeRotation(*shape) : 0;
  if (degrees != 0) {
    drawing_.stream.SaveState();
    TurnAboutCentre(frame, degrees);
  }
  PaintLevelShapeContent(shape, frame);
  if (degrees != 0) drawing_.stream.RestoreState();
}

void PagePainter::PaintLevelShapeContent(const document::Shape* shape, const layout::Rect& frame) {
  if (shape != nullptr && !shape->textPath.empty()) {
    const TextPathOutlines outlines = OutlineTextPath(*shape, frame, page_.geometry.height);
    PaintWithOpacity(PaintSide::Fill, outlines.opacity, [&] {
      for (const std::string& character : outlines.characters)
        drawing_.stream.FillPath(character, outlines.fill);
    });
    if (!outlines.characters.empty()) return;
  }
  const std::string image = PictureOf(shape, frame);
  if (!image.empty()) {
    drawing_.stream.DrawXObject(image, frame.x, PdfY(frame.Bottom()), frame.width, frame.height);
    if (shape->kind == document::ShapeKind::Chart) {
      drawing_.stream.StrokeRectangle(frame.x, PdfY(frame.Bottom()), frame.width, frame.height,
                                      kChartBorderColor, kChartBorderWidth);
    }
  } else {
    PaintShapeFrame(shape, frame);
  }
}

std::string PagePainter::PictureOf(const document::Shape* shape, const layout::Rect& frame) {
  if (shape == nullptr) return {};
  if (shape->kind == document::ShapeKind::Chart) {
    // A chart of a kind the engine does not draw shows the picture the document carries for it.
    std::string chart = context_.images.ResourceOfChart(shape->chartPart, frame.width, frame.height);
    if (!chart.empty()) return chart;
  }
  return context_.images.ResourceOf(shape->imagePart);
}

void PagePainter::TurnAboutCentre(const layout::Rect& frame, double clockwiseDegrees) {
  // Clockwise on the page is a negative angle in PDF space, whose y runs upwards.
  const double radians = -clockwiseDegrees * std::numbers::pi / 180;
  const double cosine = std::cos(radians), sine = std::sin(radians);
  const double x = frame.x + frame.width / 2, y = PdfY(frame.y + frame.height / 2);
  drawing_.stream.Transform(cosine, sine, -sine, cosine, x - cosine * x + sine * y,
                            y - sine * x - cosine * y);
}

void PagePainter::PaintWithOpacity(PaintSide side, double opacity, const std::function<void()>& draw) {
  if (opacity <= 0) return;  // nothing shows
  if (opacity >= 1) return draw();
  const NamedState state = context_.opacities.StateOf(side, opacity);
  drawing_.graphicsStates[state.name] = state.dictionary;
  drawing_.stream.SaveState();
  drawing_.stream.SetGraphicsState(state.name);
  draw();
  drawing_.stream.RestoreState();
}

void PagePainter::PaintThroughState(pdf::Object state, const std::function<void()>& draw) {
  const std::string name = "SM" + std::to_string(drawing_.graphicsStates.size() + 1);
  drawing_.graphicsStates[name] = state;
  drawing_.stream.SaveState();
  drawing_.stream.SetGraphicsState(name);
  draw();
  drawing_.stream.RestoreState();
}

void PagePainter::PaintGroupMembers(const document::Shape& group, pdf::Element element,
                                    const layout::Rect& frame, const std::vector<layout::MemberText>& texts,
                                    int32_t& ordinal) {
  // Each member is a figure of its own, holding what it shows, at its place in the group.
  const std::vector<layout::Rect> frames = layout::MemberFrames(group, frame);
  for (size_t i = 0; i < group.members.size(); ++i) {
    const document::Shape& member = *group.members[i];
    const int32_t place = ordinal++;
    if (const layout::MemberText* text = MemberTextOf(texts, place)) {
      PaintMemberTextBox(member, element, frames[i], *text);
      continue;
    }
    const pdf::Element figure = NewElement(FigureTypeOf(&member));
    drawing_.tags.AddElement(element, figure);
    context_.structure.SetAlternateText(figure, member.alternativeText);
    if (member.kind == document::ShapeKind::Group && !member.members.empty()) {
      PaintGroupMembers(member, figure, frames[i], texts, ordinal);
      continue;
    }
    Open(figure, TypeName(figure));
    PaintShapeContent(&member, frames[i]);
    NoteShapeLink(&member, figure, frames[i]);
    Close();
  }
}

void PagePainter::PaintMemberTextBox(const document::Shape& member, pdf::Element parent,
                                     const layout::Rect& frame, const layout::MemberText& text) {
  // As a free-standing text box: the box, its frame's figure first, then its paragraphs.
  const pdf::Element box = NewElement(types::kTextBox);
  drawing_.tags.AddElement(parent, box);
  context_.structure.SetAlternateText(box, member.alternativeText);
  const pdf::Element figure = NewElement(types::kFigure);
  drawing_.tags.AddElement(box, figure);
  context_.structure.SetAlternateText(figure, member.alternativeText);
  Open(figure, TypeName(figure));
  PaintShapeContent(&member, frame);
  NoteShapeLink(&member, figure, frame);
  Close();
  const BoxTextColorScope color(boxTextColor_, BoxTextColorOf(member, context_.model.GetTheme()));
  const ClipScope clip(drawing_.stream, TextClipOf(text.textClip), [this] { Close(); });
  PaintItems(text.content, box, false);
}

void PagePainter::NoteShapeLink(const document::Shape* shape, pdf::Element element,
                                const layout::Rect& frame) {
  if (shape == nullptr) return;
  const int32_t container = drawing_.tags.ContainerCount() - 1;
  // A keyed shape is the listener's to turn into its media or link annotation.
  if (HasKey(shape->alternativeText)) {
    drawing_.keyedShapes.push_back({element, container, container, shape->alternativeText});
    return;
  }
  const std::u16string address = document::ClickTarget(*shape);
  if (address.empty()) return;
  // The picture stays the figure's content; the link's element holds only its annotation.
  LinkPlacement placement;
  placement.element = NewElement(types::kLink);
  placement.parent = element;
  placement.shapeAddress = address;
  placement.shapeText = shape->alternativeText.empty() ? address : shape->alternativeText;
  placement.firstContainer = placement.lastContainer = container;
  placement.box = frame;
  drawing_.tags.AddElement(element, placement.element);
  drawing_.links.push_back(placement);
}

void PagePainter::PaintInlineObject(const layout::ParagraphFragment& fragment, size_t line,
                                    const layout::GlyphRun& run, const ParagraphOwner& owner) {
  // A list label's picture is no shape of the story: only its identity names it.
  const document::Shape* shape =
      run.listLabel ? nullptr
                    : InlineShapeAt(context_.model, fragment.story, fragment.paragraph->start + run.start);
  if (shape == nullptr) shape = context_.shapes.Find(run.object.id);
  const double baseline = fragment.TopOf(line) + fragment.LineAt(line).baseline;
  const layout::Rect frame{fragment.x + run.x, baseline - run.object.height, run.object.width,
                           run.object.height};
  if (artifact_) return PaintShapeContent(shape, frame);
  const pdf::Element element = NewElement(types::kInlineShape);
  drawing_.tags.AddElement(owner.text, element);
  if (shape != nullptr) context_.structure.SetAlternateText(element, shape->alternativeText);
  Open(element, types::kInlineShape);
  PaintShapeContent(shape, frame);
  NoteShapeLink(shape, element, frame);
  Close();
}

void PagePainter::PaintFloatsAnchoredIn(const layout::ParagraphFragment& fragment, pdf::Element parent,
                                        bool topLevel) {
  for (size_t i = 0; i < page_.floats.size(); ++i) {
    const layout::FloatFragment& shape = page_.floats[i];
    if (floatDrawn_[i] || shape.story != fragment.story || shape.anchor < fragment.paragraph->start ||
        shape.anchor >= fragment.paragraph->End()) {
      continue;
    }
    floatDrawn_[i] = true;
    PaintFloat(shape, parent, topLevel);
  }
}

void PagePainter::PaintFloat(const layout::FloatFragment& placed, pdf::Element parent, bool topLevel) {
  if (!DrawnUnderText(placed)) return PaintFloatElement(placed, parent, topLevel);
  // The element keeps its place in reading order; only its content moves under the text.
  Close();
  const BehindTextScope behind(drawing_, behindText_);
  PaintFloatElement(placed, parent, topLevel);
  Close();
}

std::optional<layout::Rect> PagePainter::TextClipOf(const std::optional<layout::Rect>& clip) const {
  // The print route builds its structure from the print's text objects, which a clip would part
  // from their neighbours; a print keeps the box's whole text.
  if (context_.mode != DrawingMode::Engine) return std::nullopt;
  return PdfRect(clip);
}

bool PagePainter::DrawnUnderText(const layout::FloatFragment& placed) const {
  // A printer's print keeps every shape at its anchor: the print route builds its structure from
  // the print's content in the order it is drawn.
  return placed.wrap == layout::WrapMode::BehindText && context_.mode == DrawingMode::Engine;
}

void PagePainter::PaintFloatElement(const layout::FloatFragment& placed, pdf::Element parent, bool topLevel) {
  const document::Shape* shape = context_.shapes.Find(placed.id);
  const bool textBox =
      !placed.content.empty() || (shape != nullptr && shape->kind == document::ShapeKind::TextBox);
  const char* type = textBox ? types::kTextBox : FigureTypeOf(shape);
  const pdf::Element element = NewElement(type);
  Place(element, parent, topLevel, false, true);
  if (shape != nullptr) context_.structure.SetAlternateText(element, shape->alternativeText);
  // A text box's frame is a figure of its own, before the box's paragraphs.
  pdf::Element drawn = element;
  if (textBox) {
    drawn = NewElement(types::kFigure);
    drawing_.tags.AddElement(element, drawn);
    if (shape != nullptr) context_.structure.SetAlternateText(drawn, shape->alternativeText);
  }
  const bool group = shape != nullptr && shape->kind == document::ShapeKind::Group && !shape->members.empty();
  if (group) {
    int32_t ordinal = 0;
    PaintGroupMembers(*shape, element, placed.rect, placed.memberTexts, ordinal);
  } else {
    Open(drawn, TypeName(drawn));
    PaintShapeContent(shape, placed.rect);
    NoteShapeLink(shape, drawn, placed.rect);
    Close();
  }
  if (!textBox) return;
  const BoxTextColorScope color(
      boxTextColor_, shape != nullptr ? BoxTextColorOf(*shape, context_.model.GetTheme()) : std::nullopt);
  const ClipScope clip(drawing_.stream, TextClipOf(placed.textClip), [this] { Close(); });
  PaintItems(placed.content, element, false);
}

}  // namespace standins::engine
