#include "module/media/play_icon.h"

#include <array>
#include <vector>

#include "module/include/hft_table.h"
#include "module/media/host_holds.h"
#include "module/media/path_text.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/records.h"

namespace vlmx {

namespace {

struct Point {
  double x;
  double y;
};

/// One segment of the art: a move, a line (one point) or a curve (three points).
struct Segment {
  char kind;
  std::array<Point, 3> points;
};

using Outline = std::vector<Segment>;

const Outline& OuterSquare() {
  static const Outline outline = {
      {'m', {{{12, 8}}}},         {'c', {{{9.92875, 8.001}, {8.2505, 9.67925}, {8.25, 11.75}}}},
      {'l', {{{8.25, 23.7505}}}}, {'c', {{{8.2505, 25.822}, {9.92875, 27.5}, {12, 27.5005}}}},
      {'l', {{{24, 27.5005}}}},   {'c', {{{26.07125, 27.5}, {27.7495, 25.822}, {27.75, 23.7505}}}},
      {'l', {{{27.75, 11.75}}}},  {'c', {{{27.7495, 9.67925}, {26.07125, 8.001}, {24, 8}}}},
  };
  return outline;
}

const Outline& InnerSquare() {
  static const Outline outline = {
      {'m', {{{9.874875, 11.750975}}}},
      {'c', {{{9.876375, 10.578225}, {10.826125, 9.628475}, {11.999375, 9.625475}}}},
      {'l', {{{23.999875, 9.625975}}}},
      {'c', {{{25.173625, 9.628475}, {26.122875, 10.577725}, {26.125125, 11.750475}}}},
      {'l', {{{26.125125, 23.750225}}}},
      {'c', {{{26.122875, 24.923975}, {25.173625, 25.873725}, {24.000125, 25.875225}}}},
      {'l', {{{11.999875, 25.875225}}}},
      {'c', {{{10.826125, 25.873725}, {9.876375, 24.923975}, {9.874875, 23.750225}}}},
  };
  return outline;
}

const Outline& Triangle() {
  static const Outline outline = {
      {'m', {{{14.19885, 22.8899}}}},
      {'l', {{{23.1011, 17.7504}}}},
      {'l', {{{14.19885, 12.6109}}}},
  };
  return outline;
}

/// One path of the icon: its outline, how it is painted and in which CMYK colour.
struct IconPath {
  const Outline& outline;
  bool stroked;
  std::array<double, 4> cmyk;
  double lineWidth;
};

pdf::Fixed HostFixed(double value) {
  return CallHost(pdf::PendSupport::FloatToFixed, static_cast<float>(value));
}

std::string OperatorsOf(const Outline& outline) {
  PathText path;
  for (const Segment& segment : outline) {
    const auto& p = segment.points;
    if (segment.kind == 'm') path.MoveTo(HostFixed(p[0].x), HostFixed(p[0].y));
    if (segment.kind == 'l') path.LineTo(HostFixed(p[0].x), HostFixed(p[0].y));
    if (segment.kind == 'c')
      path.CurveTo(HostFixed(p[0].x), HostFixed(p[0].y), HostFixed(p[1].x), HostFixed(p[1].y),
                   HostFixed(p[2].x), HostFixed(p[2].y));
  }
  return path.Close().Text();
}

pdf::GraphicsState PaintOf(const IconPath& icon) {
  pdf::GraphicsState state;
  CallHost(pdf::PageEditWrite::DefaultGraphicsState, &state);
  std::array<pdf::Fixed, 4> colour{};
  for (size_t i = 0; i < 4; ++i) colour[i] = HostFixed(icon.cmyk[i]);
  // The colour space is left to the component count (four: DeviceCMYK), which the library
  // resolves in the document the path ends up in.
  if (icon.stroked) {
    state.strokeColor = colour;
    state.strokeComponentCount = 4;
  } else {
    state.fillColor = colour;
    state.fillComponentCount = 4;
  }
  state.lineWidth = HostFixed(icon.lineWidth);
  return state;
}

void AppendPath(pdf::Content content, const IconPath& icon) {
  const std::string operators = OperatorsOf(icon.outline);
  const int32_t paint = icon.stroked ? pdf::PageEditRead::kPaintStroke : pdf::PageEditRead::kPaintFill;
  const ContentObjectHold path(
      CallHost(pdf::PageEditWrite::NewPath, operators.data(), static_cast<int32_t>(operators.size()), paint));
  const pdf::GraphicsState state = PaintOf(icon);
  CallHost(pdf::PageEditWrite::SetGraphicsState, path.Get(), &state);
  CallHost(pdf::PageEditWrite::InsertObject, content, pdf::kInsertLast, path.Get());
}

}  // namespace

void DrawMediaPlayIcon(CRichMediaData&, pdf::Content content) {
  const IconPath paths[] = {
      {OuterSquare(), false, {0, 0, 0, 1}, 1.0},
      {OuterSquare(), true, {0, 0, 0, 0}, 0.5},
      {InnerSquare(), false, {0, 0, 0, 0.5}, 0.5},
      {Triangle(), false, {0, 0, 0, 1}, 0.5},
  };
  for (const IconPath& path : paths) AppendPath(content, path);
}

}  // namespace vlmx
