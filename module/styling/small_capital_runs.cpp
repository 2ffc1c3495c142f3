#include "module/styling/small_capital_runs.h"

#include <cmath>

#include "module/include/hft_table.h"
#include "module/tagging/print/run_text.h"
#include "module/tagging/print/text_run_info.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/records.h"

namespace vlmx {

namespace {

/// How far apart, in points, two positions may lie and still be one.
constexpr float kSamePlace = 0.5f;

/// Where a run stands on the page: its baseline, its left and right ends and its height.
struct RunPlace {
  float baseline = 0;
  float left = 0;
  float right = 0;
  float height = 0;
};

RunPlace PlaceOf(pdf::ContentObject text, int32_t run) {
  pdf::FixedMatrix matrix;
  CallHost(pdf::PageEditRead::RunMatrix, text, pdf::kByRun, run, &matrix);
  pdf::FixedQuad quad;
  CallHost(pdf::PageEditRead::RunQuad, text, pdf::kByRun, run, &quad);
  return {FixedToPoints(matrix.v), FixedToPoints(quad.topLeft.h), FixedToPoints(quad.topRight.h),
          FixedToPoints(quad.topLeft.v) - FixedToPoints(quad.bottomLeft.v)};
}

bool Same(float a, float b) { return std::abs(a - b) < kSamePlace; }

}  // namespace

bool ContinuesAtAnotherSize(pdf::ContentObject text, int32_t previous, int32_t next) {
  if (RunFontName(text, previous) != RunFontName(text, next)) return false;
  if (RunColourId(text, previous) != RunColourId(text, next)) return false;
  const RunPlace before = PlaceOf(text, previous);
  const RunPlace after = PlaceOf(text, next);
  return Same(before.baseline, after.baseline) && Same(before.right, after.left) &&
         !Same(before.height, after.height);
}

}  // namespace vlmx
