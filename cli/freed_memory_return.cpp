#include "cli/freed_memory_return.h"

#include <chrono>
#include <cstddef>
#include <system_error>

// The thread-caching allocator's calls, when the program links it (the sanitizer builds keep
// their own allocator, which has neither).
extern "C" int MallocExtension_SetNumericProperty(const char* property, size_t value) __attribute__((weak));
extern "C" void MallocExtension_ReleaseFreeMemory() __attribute__((weak));

namespace cli {
namespace {

/// The bytes that all threads' caches hold together; the allocator's default is 32 MiB.
constexpr char kThreadCacheBytes[] = "tcmalloc.max_total_thread_cache_bytes";
constexpr size_t kThreadCacheLimit = size_t{4} << 20;
/// Short beside a step of a long document, long beside the time one return takes.
constexpr std::chrono::milliseconds kReturnInterval{100};

bool AllocatorReturnsMemory() {
  return MallocExtension_SetNumericProperty != nullptr && MallocExtension_ReleaseFreeMemory != nullptr;
}

}  // namespace

FreedMemoryReturn::FreedMemoryReturn() {
  if (!AllocatorReturnsMemory()) return;
  MallocExtension_SetNumericProperty(kThreadCacheBytes, kThreadCacheLimit);
  try {
    thread_ = std::thread([this] { ReturnUntilStopped(); });
  } catch (const std::system_error&) {
    // No thread to be had: the conversion runs as well, only with a higher peak.
  }
}

FreedMemoryReturn::~FreedMemoryReturn() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_one();
  thread_.join();
}

void FreedMemoryReturn::ReturnUntilStopped() {
  std::unique_lock lock(mutex_);
  while (!stopped_.wait_for(lock, kReturnInterval, [this] { return stopping_; })) {
    lock.unlock();
    MallocExtension_ReleaseFreeMemory();
    lock.lock();
  }
}

}  // namespace cli
