// EQ fields, which show no result: what they show is drawn from their code. A ruby is one, its
// reading raised over its base.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standins/layout/lines/ruby.h"

namespace standins::layout {

/// How one unit of an EQ field's code is shown.
enum class CodeUnitRole : uint8_t { Hidden, Shown, Raised };

/// The role of each unit of `code`: the texts inside the field's parentheses are shown, those
/// inside a raising switch (\s\up) raised; switches, their numbers and punctuation are hidden.
std::vector<CodeUnitRole> RolesOfEquationCode(std::u16string_view code);

/// What an EQ field's code asks of a ruby: an overstrike (\o) that holds raised text (\s\up N)
/// is a reading over a base, aligned by \* jcN, set at \* hpsN and in the font of \* "name".
struct EquationRuby {
  RubyAlign align = RubyAlign::Center;
  double raise = 0;            ///< Points from the base's baseline up to the reading's.
  std::optional<double> size;  ///< The reading's size in points; the base's when not given.
  std::u16string font;         ///< The reading's font; empty for the base's.
};

/// The ruby that `code` draws, if it draws one.
std::optional<EquationRuby> RubyOfEquationCode(std::u16string_view code);

/// Whether `code` is that of an EQ field.
bool IsEquationCode(std::u16string_view code);

}  // namespace standins::layout
