// EQ fields, which show no result: what they show is drawn from their code. A ruby is one, its
// reading raised over its base.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace standins::layout {

/// How one unit of an EQ field's code is shown.
enum class CodeUnitRole : uint8_t { Hidden, Shown, Raised };

/// The role of each unit of `code`: the texts inside the field's parentheses are shown, those
/// inside a raising switch (\s\up) raised; switches, their numbers and punctuation are hidden.
std::vector<CodeUnitRole> RolesOfEquationCode(std::u16string_view code);

/// Whether `code` is that of an EQ field.
bool IsEquationCode(std::u16string_view code);

}  // namespace standins::layout
