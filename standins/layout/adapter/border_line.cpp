/*
 * Turns a border of the document into a layout line in two steps: the style name picks a pattern
 * from a table, and the width of one line is scaled by what that pattern needs across. Page
 * borders go through the same conversion first and then have their width replaced if the style is
 * an art border.
 */
#include "standins/layout/adapter/border_line.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "standins/layout/adapter/run_styles.h"
#include "standins/layout/paragraphs/border_profile.h"

namespace standins::layout {
namespace {

constexpr double kPointsPerEighth = 1.0 / 8;
// The thinnest line drawn, as Word draws a border of width 0 or 1.
constexpr double kThinnestLine = 0.25;

struct PatternOfStyle {
  std::string_view style;
  BorderPattern pattern;
};

// Styles not named here (single, thick, hairline and the art borders, which need pictures this
// system does not have) are drawn as one solid line of the file's width.
constexpr PatternOfStyle kPatterns[] = {
    {"double", BorderPattern::Double},
    {"triple", BorderPattern::Triple},
    {"thinThickSmallGap", BorderPattern::ThinThickSmallGap},
    {"thickThinSmallGap", BorderPattern::ThickThinSmallGap},
    {"thinThickThinSmallGap", BorderPattern::ThinThickThinSmallGap},
    {"thinThickMediumGap", BorderPattern::ThinThickMediumGap},
    {"thickThinMediumGap", BorderPattern::ThickThinMediumGap},
    {"thinThickThinMediumGap", BorderPattern::ThinThickThinMediumGap},
    {"thinThickLargeGap", BorderPattern::ThinThickLargeGap},
    {"thickThinLargeGap", BorderPattern::ThickThinLargeGap},
    {"thinThickThinLargeGap", BorderPattern::ThinThickThinLargeGap},
    {"threeDEmboss", BorderPattern::Emboss},
    {"threeDEngrave", BorderPattern::Engrave},
    {"inset", BorderPattern::Inset},
    {"outset", BorderPattern::Outset},
    {"dashed", BorderPattern::Dashed},
    {"dashSmallGap", BorderPattern::Dashed},
    {"dotted", BorderPattern::Dotted},
    {"dotDash", BorderPattern::DotDash},
    {"dotDotDash", BorderPattern::DotDotDash},
    {"dashDotStroked", BorderPattern::DashDotStroked},
    {"wave", BorderPattern::Wave},
    {"doubleWave", BorderPattern::DoubleWave},
};

// The comparison is exact and case-sensitive, and an unknown name gives Solid, which is also how
// an art border gets its pattern.
BorderPattern PatternOf(std::string_view style) {
  const auto* found = std::find_if(std::begin(kPatterns), std::end(kPatterns),
                                   [&](const PatternOfStyle& entry) { return entry.style == style; });
  return found == std::end(kPatterns) ? BorderPattern::Solid : found->pattern;
}

// Widths of art borders, in points.
constexpr int32_t kThinnestArt = 1;
constexpr int32_t kWidestArt = 31;

/// Whether `style` names one of the art borders rather than a line style.
bool IsArtBorder(std::string_view style) {
  // Decided by exclusion: whatever is neither listed here nor in kPatterns counts as art, so a
  // line style newly added to kPatterns stops being art by itself.
  return style != "single" && style != "thick" && style != "none" && style != "nil" &&
         std::none_of(std::begin(kPatterns), std::end(kPatterns),
                      [&](const PatternOfStyle& entry) { return entry.style == style; });
}

}  // namespace

BorderLine BorderLineOf(const document::Document& document, const std::optional<document::Border>& border,
                        double spacePoints) {
  if (!border || !border->Visible()) return {};
  const BorderPattern pattern = PatternOf(border->style);
  // The minimum applies to one line, before the pattern multiplies it. A width of 4 gives 0.5
  // points; a width of 1 would give 0.125 and is raised to 0.25.
  const double line = std::max(kThinnestLine, border->widthEighthPoints * kPointsPerEighth);
  BorderLine out;
  out.width = line * WidthsAcross(pattern);
  out.space = spacePoints;
  out.color = LayoutColor(document, border->color);
  out.pattern = pattern;
  out.shadow = border->shadow;
  return out;
}

BorderLine PageBorderLineOf(const document::Document& document,
                            const std::optional<document::Border>& border) {
  BorderLine out = BorderLineOf(document, border, border ? border->spacePoints : 0);
  // Present() has to be tested first: without a border the line is empty and border must not be
  // dereferenced. For art the stored number counts whole points in spite of its field's name, so
  // 12 gives 12 points, not 1.5, and 40 is cut to 31.
  if (out.Present() && IsArtBorder(border->style))
    out.width = std::clamp(border->widthEighthPoints, kThinnestArt, kWidestArt);
  return out;
}

}  // namespace standins::layout
