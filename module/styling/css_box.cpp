/*
 * Spreads a one-to-four value box property over its four longhand sides. SetCssBoxSides looks up
 * the side names, fills the list with ExpandBoxValues, parses the values and then writes them.
 * Names and values are matched by index, so both must keep the order top, right, bottom, left.
 */
#include "module/styling/css_box.h"

#include <array>
#include <optional>

#include "module/styling/css_length.h"
#include "module/styling/css_style.h"

namespace vlmx {
namespace {

using SideNames = std::array<std::string_view, 4>;

constexpr SideNames kBorderWidths = {"border-top-width", "border-right-width", "border-bottom-width",
                                     "border-left-width"};
constexpr SideNames kPaddings = {"padding-top", "padding-right", "padding-bottom", "padding-left"};
constexpr SideNames kMargins = {"margin-top", "margin-right", "margin-bottom", "margin-left"};

const SideNames* SidesOf(std::string_view property) {
  if (property == "border-width") return &kBorderWidths;
  if (property == "padding") return &kPaddings;
  if (property == "margin") return &kMargins;
  return nullptr;
}

}  // namespace

void ExpandBoxValues(std::vector<std::string>& values) {
  const size_t given = values.size();
  // Resizing comes first so that the assignments below have entries to write to. With "1px 2px
  // 3px" the left side then copies the right one, 2px.
  if (given < 4) values.resize(4);
  if (given == 1) values[1] = values[2] = values[3] = values[0];
  if (given == 2) {
    values[2] = values[0];
    values[3] = values[1];
  }
  if (given == 3) values[3] = values[1];
}

void SetCssBoxSides(CssStyle& style, std::string_view property, std::vector<std::string> values) {
  WriteInStyleFrame([&] {
    const SideNames* sides = SidesOf(property);
    if (sides == nullptr) return;
    ExpandBoxValues(values);
    std::array<std::optional<CssLength>, 4> lengths;
    // Kept apart from the write loop: if ParseCssLength throws, as it does for ".", no side has
    // been changed yet.
    for (size_t i = 0; i < lengths.size(); ++i) lengths[i] = ParseCssLength(values[i]);
    for (size_t i = 0; i < lengths.size(); ++i) {
      if (lengths[i]) {
        style.SetLengthProperty((*sides)[i], *lengths[i]);
      } else {
        style.SetTextProperty((*sides)[i], values[i]);
      }
    }
  });
}

}  // namespace vlmx
