// Lengths of CSS values: a number followed by a unit word.
#pragma once

#include <optional>
#include <string_view>

#include "module/styling/css_style.h"

namespace vlmx {

/// Parses a value that starts with a run of digits, points and minus signs: the run's number (any
/// minus sign in it makes it negative) with the unit of the whole rest: "px", "pt", "em", "rem",
/// "%", "in" (times 72, in points) or nothing (points); any other rest gives CssUnit::kOther.
/// nullopt when the run holds no digit or point. A run with no readable digit (".") throws
/// std::invalid_argument, a number beyond the float range std::out_of_range.
std::optional<CssLength> ParseCssLength(std::string_view text);

/// Whether a word is taken for a width: not empty and starting with a digit or ".".
bool StartsLikeCssLength(std::string_view word);

}  // namespace vlmx
