// The modification time of a file, as the source-information writer needs it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/win/types.h"

namespace vlmx {

/// The last-write time of a file in UTC, or nothing when the file cannot be asked.
std::optional<win::SYSTEMTIME> FileLastWriteTimeUtc(std::u16string_view path);

}  // namespace vlmx
