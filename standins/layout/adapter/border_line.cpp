#include "standins/layout/adapter/border_line.h"

#include <algorithm>
#include <string_view>

#include "standins/layout/adapter/run_styles.h"

namespace standins::layout {
namespace {

constexpr double kPointsPerEighth = 1.0 / 8;
// The thinnest line drawn, as Word draws a border of width 0 or 1.
constexpr double kThinnestLine = 0.25;

struct PatternOfStyle {
  std::string_view style;
  BorderPattern pattern;
  int bands;  ///< Lines and gaps across the width, each as wide as the file's width.
};

// Styles not named here (single, thick, the compound thin-thick lines, 3-D and art borders) are
// drawn as one solid line of the file's width.
constexpr PatternOfStyle kPatterns[] = {
    {"double", BorderPattern::Double, 3},  {"triple", BorderPattern::Triple, 5},
    {"dashed", BorderPattern::Dashed, 1},  {"dashSmallGap", BorderPattern::Dashed, 1},
    {"dotDash", BorderPattern::Dashed, 1}, {"dotDotDash", BorderPattern::Dashed, 1},
    {"dotted", BorderPattern::Dotted, 1},
};

const PatternOfStyle* PatternOf(std::string_view style) {
  const auto* found = std::find_if(std::begin(kPatterns), std::end(kPatterns),
                                   [&](const PatternOfStyle& entry) { return entry.style == style; });
  return found == std::end(kPatterns) ? nullptr : found;
}

}  // namespace

BorderLine BorderLineOf(const document::Document& document, const std::optional<document::Border>& border,
                        double spacePoints) {
  if (!border || !border->Visible()) return {};
  const PatternOfStyle* pattern = PatternOf(border->style);
  const double line = std::max(kThinnestLine, border->widthEighthPoints * kPointsPerEighth);
  BorderLine out;
  out.width = line * (pattern ? pattern->bands : 1);
  out.space = spacePoints;
  out.color = LayoutColor(document, border->color);
  out.pattern = pattern ? pattern->pattern : BorderPattern::Solid;
  return out;
}

}  // namespace standins::layout
