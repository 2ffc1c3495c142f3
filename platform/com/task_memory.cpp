#include "platform/com/task_memory.h"

#include <atomic>
#include <cstdlib>

namespace com {
namespace {

// Allocations left before the one that fails; 0 when no failure is armed.
std::atomic<int64_t> g_allocationsBeforeFailure{0};

bool TakeInjectedFailure() {
  int64_t left = g_allocationsBeforeFailure.load();
  while (left > 0) {
    if (g_allocationsBeforeFailure.compare_exchange_weak(left, left - 1)) return left == 1;
  }
  return false;
}

}  // namespace

void* CoTaskMemAlloc(size_t bytes) {
  if (TakeInjectedFailure()) return nullptr;
  return std::malloc(bytes == 0 ? 1 : bytes);
}

void CoTaskMemFree(void* block) { std::free(block); }

ScopedTaskMemFailure::ScopedTaskMemFailure(int64_t nth) { g_allocationsBeforeFailure = nth; }

ScopedTaskMemFailure::~ScopedTaskMemFailure() { g_allocationsBeforeFailure = 0; }

}  // namespace com
