/*
 * Asks the run that covers a position for its caret, else takes the nearest run after it, else the
 * line's end.
 */
#include "standins/layout/lines/line.h"

namespace standins::layout {

double Line::CaretX(Position position) const {
  const GlyphRun* after = nullptr;
  for (const GlyphRun& run : runs) {
    if (run.listLabel) continue;
    if (position >= run.start && position < run.end) return run.CaretX(position);
    // Visual order need not follow story order, so the smallest start is sought.
    if (run.start >= position && (after == nullptr || run.start < after->start)) after = &run;
  }
  if (after != nullptr) return after->RightToLeft() ? after->x + after->width : after->x;
  return runs.empty() ? left : left + width;
}

}  // namespace standins::layout
