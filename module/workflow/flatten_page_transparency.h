// Replacing transparent page content by opaque images of what it shows.
#pragma once

#include <cstdint>

#include "module/workflow/flatten_settings.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// Results of FlattenPageTransparency.
inline constexpr int32_t kFlattenFailed = -1;
inline constexpr int32_t kFlattenUnchanged = 0;
inline constexpr int32_t kFlattenChanged = 1;
inline constexpr int32_t kFlattenCancelled = 2;

/// Flattens every page that uses transparency; null settings take the defaults. 1 when no page
/// needed work or the last page worked on changed, 0 when it did not, -1 after a failure, 2 after
/// a cancel by the callback.
int32_t FlattenPageTransparency(pdf::Document document, const FlattenSettings* settings);

}  // namespace vlmx
