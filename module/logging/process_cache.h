// Values that the module computes once per process (flags, the host's name, known folders), kept
// so that tests can start over with other values.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

namespace vlmx {

/// The generation of every process cache; a cache filled in an older generation is filled again.
uint64_t ProcessCacheGeneration();

/// Makes every process cache compute its value again on next use; for tests only, while no other
/// thread reads a cache.
void ForgetProcessCaches();

/// Forgets the process caches when made and when destroyed, so that a test neither sees nor leaves
/// cached values.
class ScopedFreshProcessCaches {
 public:
  ScopedFreshProcessCaches() { ForgetProcessCaches(); }
  ~ScopedFreshProcessCaches() { ForgetProcessCaches(); }
  ScopedFreshProcessCaches(const ScopedFreshProcessCaches&) = delete;
  ScopedFreshProcessCaches& operator=(const ScopedFreshProcessCaches&) = delete;
};

/// A value computed on first use and kept for the process, as a thread-safe function-local static
/// would keep it: concurrent first callers wait for the one that computes.
template <typename T>
class ProcessCached {
 public:
  /// The kept value, computed by `compute` when there is none for this generation.
  template <typename Compute>
  T Get(Compute&& compute) {
    const uint64_t generation = ProcessCacheGeneration();
    if (ready_.load(std::memory_order_acquire) == generation) return *value_;
    std::lock_guard guard(lock_);
    if (ready_.load(std::memory_order_relaxed) != generation) {
      value_ = compute();
      ready_.store(generation, std::memory_order_release);
    }
    return *value_;
  }

 private:
  std::mutex lock_;
  std::optional<T> value_;
  std::atomic<uint64_t> ready_{0};
};

}  // namespace vlmx
