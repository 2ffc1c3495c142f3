/*
 * Has HarfBuzz walk a glyph's outline and writes each step it reports as PDF path text.
 * GlyphOutline passes a sink as the callbacks' data pointer; they cast it back, and the sink runs
 * points through the caller's placement and appends them to one string. Operands go in before
 * their operator, as PDF wants.
 */
#include "standins/engine/figures/glyph_outline.h"

namespace standins::engine {
namespace {

/// Collects one glyph's outline as path operators.
struct OutlineSink {
  // Borrowed from GlyphOutline's caller, so the sink must not outlive that call.
  const OutlinePlacement* place = nullptr;
  std::string path;

  void Point(double x, double y) {
    (*place)(x, y, path);
    path += ' ';
  }
  void Op(double x, double y, const char* op) {
    Point(x, y);
    path += op;
    path += ' ';
  }
};

void MoveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
  static_cast<OutlineSink*>(data)->Op(x, y, "m");
}
void LineTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
  static_cast<OutlineSink*>(data)->Op(x, y, "l");
}
void CubicTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x,
             float y, void*) {
  OutlineSink& sink = *static_cast<OutlineSink*>(data);
  sink.Point(x1, y1);
  sink.Point(x2, y2);
  sink.Op(x, y, "c");
}
void QuadraticTo(hb_draw_funcs_t* funcs, void* data, hb_draw_state_t* state, float cx, float cy, float x,
                 float y, void* user) {
  // A quadratic segment as the cubic with the same curve.
  const float x1 = state->current_x + 2.0f / 3.0f * (cx - state->current_x);
  const float y1 = state->current_y + 2.0f / 3.0f * (cy - state->current_y);
  const float x2 = x + 2.0f / 3.0f * (cx - x);
  const float y2 = y + 2.0f / 3.0f * (cy - y);
  // CubicTo does the placing, so the controls above are worked out in font units, before a
  // placement that need not keep straight lines straight.
  CubicTo(funcs, data, state, x1, y1, x2, y2, x, y, user);
}
void ClosePath(hb_draw_funcs_t*, void* data, hb_draw_state_t*, void*) {
  static_cast<OutlineSink*>(data)->path += "h ";
}

hb_draw_funcs_t* OutlineFuncs() {
  // Built once on first use, which C++ guards against concurrent callers, then shared by later
  // calls; being immutable, the table cannot change under them.
  static hb_draw_funcs_t* const funcs = [] {
    hb_draw_funcs_t* made = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(made, MoveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(made, LineTo, nullptr, nullptr);
    hb_draw_funcs_set_quadratic_to_func(made, QuadraticTo, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(made, CubicTo, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(made, ClosePath, nullptr, nullptr);
    hb_draw_funcs_make_immutable(made);
    return made;
  }();
  return funcs;
}

}  // namespace

std::string GlyphOutline(hb_font_t* font, uint32_t glyph, const OutlinePlacement& place) {
  OutlineSink sink;
  sink.place = &place;
  hb_font_get_glyph_shape(font, glyph, OutlineFuncs(), &sink);
  return sink.path;
}

}  // namespace standins::engine
