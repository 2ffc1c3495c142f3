// A drawn shape without a picture, in its geometry: its outer shadow first, then its fill, its
// outline and the arrow heads at the ends of an open path.
#include "standins/document/model/document.h"
#include "standins/document/model/shape.h"
#include "standins/engine/figures/arrow_heads.h"
#include "standins/engine/pages/page_painter.h"

namespace standins::engine {
namespace {

/// The frame of a shape that has no paint the engine can draw.
constexpr double kFrameLineWidth = 0.75;
constexpr Rgb kFrameColor{0.5, 0.5, 0.5};

}  // namespace

void PagePainter::PaintShapeFrame(const document::Shape* shape, const layout::Rect& frame) {
  const double x = frame.x, y = PdfY(frame.Bottom());
  ContentStream& stream = drawing_.stream;
  const ShapePaint paint = shape != nullptr ? PaintOf(*shape, context_.model.GetTheme()) : ShapePaint{};
  // A shape that states nothing the engine can paint still shows where it stands.
  if (paint.Empty())
    return stream.StrokeRectangle(x, y, frame.width, frame.height, kFrameColor, kFrameLineWidth);
  const ShapeGeometry geometry = GeometryOf(*shape, frame.width, frame.height);
  PaintShapeShadow(paint, geometry, frame);
  for (const PlacedPath& path : PlaceGeometry(geometry, x, y, frame.width, frame.height)) {
    if (paint.fill && path.path.filled) {
      PaintWithOpacity(PaintSide::Fill, paint.fill->opacity,
                       [&] { stream.FillPath(path.operators, paint.fill->color); });
    }
    if (!paint.line || !path.path.stroked) continue;
    PaintWithOpacity(PaintSide::Stroke, paint.line->paint.opacity,
                     [&] { stream.StrokePath(path.operators, paint.line->paint.color, paint.line->width); });
    if (path.Open()) PaintArrowHeads(*paint.line, path);
  }
}

void PagePainter::PaintShapeShadow(const ShapePaint& paint, const ShapeGeometry& geometry,
                                   const layout::Rect& frame) {
  if (!paint.shadow) return;
  const ShapeShadow& shadow = *paint.shadow;
  ContentStream& stream = drawing_.stream;
  // The shadow is the shape's silhouette moved; PDF's y runs upwards.
  const double x = frame.x + shadow.across, y = PdfY(frame.Bottom()) - shadow.down;
  for (const PlacedPath& path : PlaceGeometry(geometry, x, y, frame.width, frame.height)) {
    if (paint.fill && path.path.filled) {
      PaintWithOpacity(PaintSide::Fill, shadow.paint.opacity,
                       [&] { stream.FillPath(path.operators, shadow.paint.color); });
    } else if (paint.line && path.path.stroked) {
      PaintWithOpacity(PaintSide::Stroke, shadow.paint.opacity,
                       [&] { stream.StrokePath(path.operators, shadow.paint.color, paint.line->width); });
    }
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
