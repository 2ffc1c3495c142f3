// The Unicode text of one run of a text object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The text of a run (text object, selector flags, index), translated to Unicode through the
/// run's font; nothing when the host raises an error on the way.
std::optional<std::u16string> GetTextRunUnicode(pdf::ContentObject textObject, int32_t flags, int32_t index);

}  // namespace vlmx
