// The runs of the comparison print with the colour id each was printed in: where text boxes
// overlap, the raster shows only the box painted last, but each run still names its paragraph.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pdf/fixed.h"

namespace vlmx {

/// One run of the comparison print, in points, with its colour id.
struct ComparedRun {
  float left = 0, top = 0, right = 0, bottom = 0;
  int32_t colour = 0;
};

/// The comparison runs of one page, as the raster is painted from them.
class ComparedRuns {
 public:
  void Add(const pdf::FixedQuad& quad, int32_t colour);
  void Clear() { runs_.clear(); }
  /// The colour of the comparison run printed where the output run of `quad` is (its box within
  /// a point), else of the one that holds it (on the same line, top and bottom within a point,
  /// and around its middle). 0 when no run, or runs of more than one colour, qualify: the raster
  /// decides then.
  int32_t ColourHolding(const pdf::FixedQuad& quad) const;

 private:
  std::vector<ComparedRun> runs_;
};

}  // namespace vlmx
