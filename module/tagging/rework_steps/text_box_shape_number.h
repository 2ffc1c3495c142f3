// The Word shape number that a text box's identifier carries.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vlmx {

/// The Word shape number that a text-box identifier carries right after its first "TB" (the
/// marking writes "...inTB<number>"), read as a decimal 32-bit integer after optional blanks and
/// sign. None for an identifier without "TB", without digits there (an alternative text "TBD"),
/// with a number that does not fit 32 bits, or with -1.
std::optional<int32_t> TextBoxShapeNumber(std::string_view identifier);

}  // namespace vlmx
