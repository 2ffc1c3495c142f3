// The room a line may take.
#pragma once

namespace standins::layout {

/// Where a line may lie: its start, points from the column's start edge, and its width.
struct LineFrame {
  double start = 0;
  double width = 0;
};

}  // namespace standins::layout
