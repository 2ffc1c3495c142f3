// The rectangle test of the check-box step: a path of four corners whose first side is
// horizontal and whose width is small beside the paragraph's font size.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// A path and the points read from it so far.
struct PathRecord {
  pdf::ContentObject path;
  std::vector<pdf::FixedPoint> points;
};

/// Whether the path is a rectangle, first side horizontal, at most three times `limit` wide.
/// Only one move-to, line-tos and closes are allowed. False on a failed allocation or a host error.
bool IsThinRectanglePath(PathRecord& record, int32_t limit);

}  // namespace vlmx
