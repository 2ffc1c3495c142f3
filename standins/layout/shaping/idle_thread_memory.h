// Memory that an idle worker thread holds for its next allocations.
#pragma once

namespace standins::layout {

/// Hands the calling thread's cache of freed memory back to the allocator's shared lists, so
/// that a thread that waits for work holds none of it; nothing under an allocator without
/// thread caches.
void ReturnThreadCache() noexcept;

}  // namespace standins::layout
