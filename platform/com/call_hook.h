// One process-wide hook inside IDispatch::Invoke, with which a test counts calls or fails one.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/com/hresult.h"
#include "platform/com/types.h"

namespace com {

class IDispatch;

/// The call about to be made.
struct InvokeCall {
  IDispatch* object;
  DISPID member;
  uint16_t flags;
};

/// Answers S_OK to let a call through, or a failure that the call then returns untouched.
using InvokeHook = std::function<HRESULT(const InvokeCall&)>;

/// Runs the installed hook, if any; S_OK when none is installed.
HRESULT RunInvokeHook(const InvokeCall& call);

/// Installs a hook for its lifetime and puts the previous one back afterwards.
class ScopedInvokeHook {
 public:
  explicit ScopedInvokeHook(InvokeHook hook);
  ~ScopedInvokeHook();
  ScopedInvokeHook(const ScopedInvokeHook&) = delete;
  ScopedInvokeHook& operator=(const ScopedInvokeHook&) = delete;

 private:
  InvokeHook previous_;
};

/// Picks the calls a counter counts, e.g. those on Word's objects only.
using InvokeFilter = std::function<bool(const InvokeCall&)>;

/// Counts the Invoke calls in the process while it lives; can make the n-th one fail.
class InvokeCounter {
 public:
  /// Counts every call, or those that `filter` accepts; the others pass untouched.
  explicit InvokeCounter(InvokeFilter filter = {});

  /// The calls seen so far.
  int64_t Count() const noexcept { return count_.load(); }
  /// Makes call number `nth` (counted from installation, from 1) fail with `code`.
  void FailCall(int64_t nth, HRESULT code) noexcept;

 private:
  HRESULT OnCall(const InvokeCall& call);

  InvokeFilter filter_;
  std::atomic<int64_t> count_{0};
  std::atomic<int64_t> failAt_{0};
  std::atomic<HRESULT> failWith_{S_OK};
  ScopedInvokeHook hook_;
};

}  // namespace com
