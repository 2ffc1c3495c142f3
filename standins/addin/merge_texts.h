// The add-in's texts of a mail merge: its status lines, questions and error messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace standins::addin {

/// The merge text of a number; nothing for a number that is not one.
std::optional<std::u16string_view> MergeText(int32_t id);

}  // namespace standins::addin
