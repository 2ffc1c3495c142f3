// Which route the rework's steps are on.
#pragma once

namespace vlmx {

/// Whether the current request builds the dynamic view; false without a request (the engine route
/// with the dynamic view off).
bool IsDynamicRoute();

}  // namespace vlmx
