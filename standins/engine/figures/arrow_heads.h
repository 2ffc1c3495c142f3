// The heads drawn at the ends of a line or connector, sized from the line's width as the
// file's small, medium and large sizes ask.
#pragma once

#include <string>

#include "standins/engine/figures/geometry_path.h"

namespace standins::word {
struct ArrowHead;
}  // namespace standins::word

namespace standins::engine {

/// A head as PDF construction operators, and whether it is filled (an open arrow is stroked).
struct ArrowShape {
  std::string path;
  bool filled = true;
};

/// The head whose point is at `tip`, the line arriving there from `from` (both in PDF space);
/// no path for a head of kind "none" or one the engine does not know.
ArrowShape ArrowHeadAt(const word::ArrowHead& head, PathPoint tip, PathPoint from, double lineWidth);

/// Where an open path starts and ends, and the points its first and last steps leave and arrive
/// from, for the heads at its ends.
struct PathEnds {
  PathPoint start, afterStart, end, beforeEnd;
};
PathEnds EndsOf(const SubPath& path);

}  // namespace standins::engine
