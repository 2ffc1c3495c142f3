// The part of a chart's area that its plot takes, in points from the top left corner.
#pragma once

namespace standins::engine {

struct PlotBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
};

}  // namespace standins::engine
