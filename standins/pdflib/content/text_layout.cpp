#include "standins/pdflib/content/text_layout.h"

#include "standins/pdflib/fonts/font_metrics.h"

namespace standins::pdflib {
namespace {

/// The word spacing applies to the single-byte code 32 only.
constexpr uint32_t kSpaceCode = 32;

double Scale(const TextRun& run) { return run.spacing.horizontalScale / 100.0; }

/// What the state of a run adds to each code's width, read once for all its codes.
struct CodeSpacing {
  explicit CodeSpacing(const FontMetrics& metrics, const TextRun& run)
      : fontSize(run.fontSize),
        charSpacing(run.spacing.charSpacing),
        wordSpacing(run.spacing.wordSpacing),
        scale(Scale(run)),
        singleByte(metrics.bytesPerCode == 1) {}

  double fontSize;
  double charSpacing;
  double wordSpacing;
  double scale;
  bool singleByte;
};

// Inlined into each walk: it runs once per shown code, and the call cost as much as the sum.
[[gnu::always_inline]] inline double CodeAdvance(const FontMetrics& metrics, const CodeSpacing& spacing,
                                                 uint32_t code) {
  double advance = metrics.Advance(code) * spacing.fontSize + spacing.charSpacing;
  if (spacing.singleByte && code == kSpaceCode) advance += spacing.wordSpacing;
  return advance * spacing.scale;
}

double AdjustmentAdvance(const TextRun& run, double adjustment) {
  return -adjustment / 1000.0 * run.fontSize * Scale(run);
}

/// Calls `visit(code, start, end)` with each code's extent along the baseline.
template <typename Visit>
double WalkCodes(const FontMetrics& metrics, const TextRun& run, Visit visit) {
  const CodeSpacing spacing(metrics, run);
  double x = 0;
  for (const TextPiece piece : run.pieces) {
    metrics.ForEachCode(piece.bytes, [&](uint32_t code) {
      const double next = x + CodeAdvance(metrics, spacing, code);
      visit(code, x, next);
      x = next;
    });
    x += AdjustmentAdvance(run, piece.adjustment);
  }
  return x;
}

double Bottom(const FontMetrics& metrics, const TextRun& run) {
  return metrics.descent * metrics.fontMatrix.d * run.fontSize + run.spacing.rise;
}

double Top(const FontMetrics& metrics, const TextRun& run) {
  return metrics.ascent * metrics.fontMatrix.d * run.fontSize + run.spacing.rise;
}

}  // namespace

double RunAdvance(const FontMetrics& metrics, const TextRun& run) {
  return WalkCodes(metrics, run, [](uint32_t, double, double) {});
}

Quad RunQuad(const FontMetrics& metrics, const TextRun& run) {
  return TransformRect(run.matrix, 0, Bottom(metrics, run), RunAdvance(metrics, run), Top(metrics, run));
}

std::vector<Quad> CodeQuads(const FontMetrics& metrics, const TextRun& run) {
  std::vector<Quad> quads;
  const double bottom = Bottom(metrics, run);
  const double top = Top(metrics, run);
  WalkCodes(metrics, run, [&](uint32_t, double start, double end) {
    quads.push_back(TransformRect(run.matrix, start, bottom, end, top));
  });
  return quads;
}

int32_t RunCodeCount(const FontMetrics& metrics, const TextRun& run) {
  int32_t count = 0;
  WalkCodes(metrics, run, [&](uint32_t, double, double) { ++count; });
  return count;
}

}  // namespace standins::pdflib
