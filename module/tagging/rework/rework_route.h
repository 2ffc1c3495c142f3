// Which route the structure rework takes for the current request.
#pragma once

namespace vlmx {

/// Whether the dynamic view is still being built for the current request; asked afresh at each
/// branch point, since a step may record a dynamic-view failure during the walk. False when no
/// conversion context exists.
bool OnDynamicRoute();

}  // namespace vlmx
