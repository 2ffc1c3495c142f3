/*
 * Keeps the comparison runs as boxes in points and answers which single colour an output run's box
 * points to. ColourHolding converts its quad as Add does, then goes over the list with the strict
 * test SameBox and, if that settles nothing, again with the looser Holds.
 */
#include "module/tagging/print/compared_runs.h"

#include <cmath>

#include "module/tagging/print/text_run_info.h"

namespace vlmx {

namespace {

/// How far the top and bottom of an output run may lie from those of its comparison run.
constexpr float kSameLineTolerance = 1.0f;

ComparedRun BoxOf(const pdf::FixedQuad& quad, int32_t colour) {
  return {FixedToPoints(quad.topLeft.h), FixedToPoints(quad.topLeft.v), FixedToPoints(quad.bottomRight.h),
          FixedToPoints(quad.bottomRight.v), colour};
}

bool SameBox(const ComparedRun& run, const ComparedRun& output) {
  return std::fabs(run.left - output.left) <= kSameLineTolerance &&
         std::fabs(run.right - output.right) <= kSameLineTolerance &&
         std::fabs(run.top - output.top) <= kSameLineTolerance &&
         std::fabs(run.bottom - output.bottom) <= kSameLineTolerance;
}

// A run from 10 to 50 holds an output run from 40 to 58 on its line: the middle is 49, though the
// right end sticks out.
bool Holds(const ComparedRun& run, const ComparedRun& output) {
  const float middle = (output.left + output.right) * 0.5f;
  return run.left <= middle && middle <= run.right && std::fabs(run.top - output.top) <= kSameLineTolerance &&
         std::fabs(run.bottom - output.bottom) <= kSameLineTolerance;
}

template <typename Match>
int32_t OnlyColour(const std::vector<ComparedRun>& runs, const ComparedRun& output, Match matches) {
  int32_t found = 0;
  for (const ComparedRun& run : runs) {
    if (!matches(run, output)) continue;
    // Here 0 stands for nothing found yet, which works because Add never stores it. Matches of
    // colours 7 and 7 give 7; 7 and 9 give 0.
    if (found != 0 && found != run.colour) return 0;
    found = run.colour;
  }
  return found;
}

}  // namespace

void ComparedRuns::Add(const pdf::FixedQuad& quad, int32_t colour) {
  if (colour != 0) runs_.push_back(BoxOf(quad, colour));
}

int32_t ComparedRuns::ColourHolding(const pdf::FixedQuad& quad) const {
  const ComparedRun output = BoxOf(quad, 0);
  if (const int32_t same = OnlyColour(runs_, output, SameBox)) return same;
  return OnlyColour(runs_, output, Holds);
}

}  // namespace vlmx
