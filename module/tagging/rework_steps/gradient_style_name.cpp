/*
 * Turns a gradient style number into its name by a linear search through a small constant table.
 * The table is the one place that decides which numbers have a name.
 */
#include "module/tagging/rework_steps/gradient_style_name.h"

#include <array>
#include <utility>

namespace vlmx {

namespace {

/// Office's gradient styles with their names; -2 is a mixed selection.
constexpr std::array<std::pair<int32_t, const char*>, 8> kGradientStyleNames = {{{-2, "mixed"},
                                                                                 {1, "horizontal"},
                                                                                 {2, "vertical"},
                                                                                 {3, "diagonal-up"},
                                                                                 {4, "diagonal-down"},
                                                                                 {5, "from-corner"},
                                                                                 {6, "from-title"},
                                                                                 {7, "from-center"}}};

}  // namespace

std::string GradientStyleName(int32_t style) {
  for (const auto& [value, name] : kGradientStyleNames)
    if (value == style) return name;
  // Reached when no entry matches: 8 gives an empty string, while -2 gives "mixed", so a caller
  // can test for empty() instead of checking the range first.
  return {};
}

}  // namespace vlmx
