// The walk over a document's fields that the marking passes share: through Next, with an Item
// look-up for the first field and every 5000th, as Word's field list is slow by index.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/word/all.h"

namespace vlmx {

/// Fields.Item is asked for the first field, for every multiple of this and where Next fails.
inline constexpr int32_t kFieldIndexStride = 5000;

/// Calls `visit` with each of the `fields` in order; a field that Word cannot give is skipped.
void ForEachField(const word::Fields& fields, const std::function<void(const word::Field&)>& visit);

}  // namespace vlmx
