// The task allocator: memory that one side of a COM call allocates and the other frees.
#pragma once

#include <cstddef>
#include <cstdint>

namespace com {

/// Allocates `bytes`; null when memory runs out (or a test makes it fail).
void* CoTaskMemAlloc(size_t bytes);
/// Frees a block from CoTaskMemAlloc; null is ignored.
void CoTaskMemFree(void* block);

/// Makes the n-th task allocation from now on fail (1 is the next one), for tests of the
/// out-of-memory paths; puts the allocator back when it goes out of scope.
class ScopedTaskMemFailure {
 public:
  explicit ScopedTaskMemFailure(int64_t nth);
  ~ScopedTaskMemFailure();
  ScopedTaskMemFailure(const ScopedTaskMemFailure&) = delete;
  ScopedTaskMemFailure& operator=(const ScopedTaskMemFailure&) = delete;
};

}  // namespace com
