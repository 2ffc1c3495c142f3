// The room a line may take.
#pragma once

namespace standins::layout {

/// Where a line may lie: its start, points from the column's start edge, its width, and how far
/// below its natural top it must go to have that room.
struct LineFrame {
  double start = 0;
  double width = 0;
  double drop = 0;  ///< Points the line must move down to find this room.
};

}  // namespace standins::layout
