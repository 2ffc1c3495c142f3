// The add-in's texts, by number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace standins::addin {

/// The text of a number; nothing for a number the add-in has no text for.
std::optional<std::u16string_view> AddinText(int32_t id);

}  // namespace standins::addin
