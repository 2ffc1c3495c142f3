// Line-break opportunities of a paragraph's text, by the Unicode line-breaking rules.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace standins::layout {

/// Whether a line may or must end before a text unit.
enum class BreakOpportunity : uint8_t { None, Allowed, Mandatory };

/// One entry per unit of `text` plus one for its end: whether a line may end just before it.
std::vector<BreakOpportunity> FindLineBreaks(std::u16string_view text);

}  // namespace standins::layout
