#include "module/tagging/rework_steps/gradient_style_name.h"

#include <array>
#include <string_view>

namespace vlmx {

namespace {

/// Word's gradient style for a selection of fills with different styles.
constexpr int32_t kMixedStyle = -2;

/// The names of Word's gradient styles 1 to 7.
constexpr std::array<std::string_view, 7> kStyleNames = {
    "horizontal", "vertical", "diagonal-up", "diagonal-down", "from-corner", "from-title", "from-center"};

}  // namespace

std::string GradientStyleName(int32_t style) {
  if (style == kMixedStyle) return "mixed";
  if (style < 1 || style > static_cast<int32_t>(kStyleNames.size())) return {};
  return std::string(kStyleNames[static_cast<size_t>(style - 1)]);
}

}  // namespace vlmx
