// A drawn shape without a picture, in its geometry: its outer shadow first, then its fill, its
// inner shadow, its outline and the arrow heads at the ends of an open path.
#include <cmath>
#include <string>
#include <vector>

#include "standins/document/model/document.h"
#include "standins/document/model/shape.h"
#include "standins/engine/figures/arrow_heads.h"
#include "standins/engine/figures/gradient_mask.h"
#include "standins/engine/figures/gradient_shading.h"
#include "standins/engine/pages/page_painter.h"

namespace standins::engine {
namespace {

/// The frame of a shape that has no paint the engine can draw.
constexpr double kFrameLineWidth = 0.75;
constexpr Rgb kFrameColor{0.5, 0.5, 0.5};
/// A blurred shadow is drawn as this many layers, each reaching further out and fainter.
constexpr int kBlurLayers = 6;

/// One layer of a shadow: how far past the sharp edge it reaches, in points, and its opacity.
struct ShadowLayer {
  double reach = 0, opacity = 1;
};

/// The layers of a shadow of `opacity` whose edge fades out over half its blur radius, widest
/// first: where k of the n layers lie over each other they show k/n of the opacity.
std::vector<ShadowLayer> ShadowLayers(double blur, double opacity) {
  if (blur <= 0) return {{0, opacity}};
  std::vector<ShadowLayer> layers;
  double shown = 0;
  for (int layer = kBlurLayers; layer >= 1; --layer) {
    const double next = opacity * (kBlurLayers - layer + 1) / kBlurLayers;
    layers.push_back({blur / 2 * layer / kBlurLayers, shown < 1 ? (next - shown) / (1 - shown) : 0});
    shown = next;
  }
  return layers;
}

std::string RectangleOperators(double x, double y, double width, double height) {
  return NumberText(x) + ' ' + NumberText(y) + ' ' + NumberText(width) + ' ' + NumberText(height) + " re\n";
}

}  // namespace

void PagePainter::PaintShapeFrame(const document::Shape* shape, const layout::Rect& frame) {
  const double x = frame.x, y = PdfY(frame.Bottom());
  ContentStream& stream = drawing_.stream;
  const ShapePaint paint = shape != nullptr ? PaintOf(*shape, context_.model.GetTheme()) : ShapePaint{};
  // A shape whose paint the engine cannot draw still shows where it stands; one that asks for
  // none shows nothing.
  if (paint.Empty()) {
    if (shape != nullptr && StatesNoPaint(*shape)) return;
    return stream.StrokeRectangle(x, y, frame.width, frame.height, kFrameColor, kFrameLineWidth);
  }
  const ShapeGeometry geometry = GeometryOf(*shape, frame.width, frame.height);
  PaintShapeShadow(paint, geometry, frame);
  const std::vector<PlacedPath> paths = PlaceGeometry(geometry, x, y, frame.width, frame.height);
  // Inside the shape, an inner shadow is all that the shape moved by the shadow's offset leaves
  // uncovered.
  std::vector<PlacedPath> moved;
  if (paint.innerShadow) {
    moved = PlaceGeometry(geometry, x + paint.innerShadow->across, y - paint.innerShadow->down, frame.width,
                          frame.height);
  }
  for (size_t i = 0; i < paths.size(); ++i) {
    const PlacedPath& path = paths[i];
    if (paint.Filled() && path.path.filled) {
      PaintShapeFill(paint, path, frame);
      if (i < moved.size()) PaintInnerShadow(*paint.innerShadow, path, moved[i], frame);
    }
    if (!paint.line || !path.path.stroked) continue;
    PaintWithOpacity(PaintSide::Stroke, paint.line->paint.opacity,
                     [&] { stream.StrokePath(path.operators, paint.line->paint.color, paint.line->width); });
    if (path.Open()) PaintArrowHeads(*paint.line, path);
  }
}

void PagePainter::PaintShapeFill(const ShapePaint& paint, const PlacedPath& path, const layout::Rect& frame) {
  ContentStream& stream = drawing_.stream;
  if (!paint.gradient) {
    return PaintWithOpacity(PaintSide::Fill, paint.fill->opacity,
                            [&] { stream.FillPath(path.operators, paint.fill->color); });
  }
  const GradientPaint gradient = paint.gradient->EvenlyOpaque() || context_.softMasks
                                     ? *paint.gradient
                                     : OpaqueOverPaper(*paint.gradient);
  const PdfBox box{frame.x, PdfY(frame.Bottom()), frame.width, frame.height};
  const std::string name = "Sh" + std::to_string(drawing_.shadings.size() + 1);
  drawing_.shadings[name] = GradientShading(context_.objects, gradient, box);
  const auto fill = [&] { stream.FillPathWithShading(path.operators, name); };
  if (gradient.EvenlyOpaque()) return PaintWithOpacity(PaintSide::Fill, gradient.stops.front().opacity, fill);
  PaintThroughState(GradientOpacityState(context_.objects, gradient, box), fill);
}

void PagePainter::PaintShapeShadow(const ShapePaint& paint, const ShapeGeometry& geometry,
                                   const layout::Rect& frame) {
  if (!paint.shadow) return;
  const ShapeShadow& shadow = *paint.shadow;
  ContentStream& stream = drawing_.stream;
  // The shadow is the shape's silhouette moved; PDF's y runs upwards.
  const double x = frame.x + shadow.across, y = PdfY(frame.Bottom()) - shadow.down;
  const std::vector<ShadowLayer> layers = ShadowLayers(shadow.blur, shadow.paint.opacity);
  for (const PlacedPath& path : PlaceGeometry(geometry, x, y, frame.width, frame.height)) {
    const bool filled = paint.Filled() && path.path.filled;
    if (!filled && !(paint.line && path.path.stroked)) continue;
    const double lineWidth = filled ? 0 : paint.line->width;
    for (const ShadowLayer& layer : layers) {
      const double width = lineWidth + 2 * layer.reach;
      PaintWithOpacity(filled ? PaintSide::Fill : PaintSide::Stroke, layer.opacity, [&] {
        if (!filled) return stream.StrokePath(path.operators, shadow.paint.color, width);
        if (width <= 0) return stream.FillPath(path.operators, shadow.paint.color);
        // A layer that strokes needs both opacities.
        PaintWithOpacity(PaintSide::Stroke, layer.opacity,
                         [&] { stream.FillAndStrokePath(path.operators, shadow.paint.color, width); });
      });
    }
  }
}

void PagePainter::PaintInnerShadow(const ShapeShadow& shadow, const PlacedPath& path, const PlacedPath& moved,
                                   const layout::Rect& frame) {
  // A blurred shadow reaches further into what the moved shape covers, fading.
  const double margin = std::abs(shadow.across) + std::abs(shadow.down) + shadow.blur + 1;
  const std::string outside = RectangleOperators(frame.x - margin, PdfY(frame.Bottom()) - margin,
                                                 frame.width + 2 * margin, frame.height + 2 * margin);
  for (const ShadowLayer& layer : ShadowLayers(shadow.blur, shadow.paint.opacity)) {
    const double edge = 2 * layer.reach;
    PaintWithOpacity(PaintSide::Fill, layer.opacity, [&] {
      PaintWithOpacity(PaintSide::Stroke, edge > 0 ? layer.opacity : 1, [&] {
        drawing_.stream.FillBetween(path.operators, outside, moved.operators, shadow.paint.color, edge);
      });
    });
  }
}

void PagePainter::PaintArrowHeads(const ShapeStroke& line, const PlacedPath& path) {
  const PathEnds ends = EndsOf(path.path);
  ContentStream& stream = drawing_.stream;
  for (const ArrowShape& head : {ArrowHeadAt(line.begin, ends.start, ends.afterStart, line.width),
                                 ArrowHeadAt(line.end, ends.end, ends.beforeEnd, line.width)}) {
    if (head.path.empty()) continue;
    PaintWithOpacity(head.filled ? PaintSide::Fill : PaintSide::Stroke, line.paint.opacity, [&] {
      head.filled ? stream.FillPath(head.path, line.paint.color)
                  : stream.StrokePath(head.path, line.paint.color, line.width);
    });
  }
}

}  // namespace standins::engine
