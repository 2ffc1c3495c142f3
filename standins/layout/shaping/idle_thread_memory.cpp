#include "standins/layout/shaping/idle_thread_memory.h"

// The thread-caching allocator's call, when the program links it (the command line does; the
// tests and the sanitizer builds keep glibc's allocator, which has no such cache to return).
extern "C" void MallocExtension_MarkThreadTemporarilyIdle() __attribute__((weak));

namespace standins::layout {

void ReturnThreadCache() noexcept {
  if (MallocExtension_MarkThreadTemporarilyIdle != nullptr) MallocExtension_MarkThreadTemporarilyIdle();
}

}  // namespace standins::layout
