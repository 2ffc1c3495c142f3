// The add-in's texts of a share: its e-mail and its error messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace standins::addin {

/// The share text of a number; nothing for a number that is not one.
std::optional<std::u16string_view> ShareText(int32_t id);

}  // namespace standins::addin
