// Borders and shading of paragraphs, runs, tables and cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "standins/document/model/color.h"

namespace standins::document {

/// One border line; `style` is the file's name ("single", "double", "none", "nil", ...).
struct Border {
  std::string style;
  int32_t widthEighthPoints = 0;
  int32_t spacePoints = 0;
  Color color;
  bool shadow = false;

  /// Whether the border draws a line.
  bool Visible() const { return !style.empty() && style != "none" && style != "nil"; }
};

/// The sides of a box; tables and cells add the inside lines.
struct BorderSet {
  std::optional<Border> top, left, bottom, right, between, bar, insideHorizontal, insideVertical;
};

/// A fill: pattern, pattern colour and fill colour.
struct Shading {
  std::string pattern;  ///< "clear", "solid", "pct10", ...
  Color color;
  Color fill;
};

}  // namespace standins::document
