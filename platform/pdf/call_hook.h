// The process-wide hook that sees every call made through the tables.
//
// Tests install one to count calls or to make the n-th call fail with a host error, which then
// takes the same road as an error of the library itself. The module and the stand-ins call
// through the same runtime, so one hook sees them both.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/pdf/operation.h"

namespace pdf {

/// Told of each call before the slot's function runs; it may raise a host error instead.
class CallHook {
 public:
  virtual ~CallHook() = default;
  /// Called before each call of slot `slot` of `table`.
  virtual void BeforeCall(Table table, Slot slot) = 0;
};

/// Installs a hook for its lifetime and puts the previous one back.
class ScopedCallHook {
 public:
  explicit ScopedCallHook(CallHook& hook);
  ~ScopedCallHook();
  ScopedCallHook(const ScopedCallHook&) = delete;
  ScopedCallHook& operator=(const ScopedCallHook&) = delete;

 private:
  CallHook* previous_;
};

/// The hook now installed, or null.
CallHook* InstalledCallHook();

/// A hook that counts calls and can fail one of them with `error::kInjected`.
class CallCounter : public CallHook {
 public:
  /// Every call counted so far.
  int64_t Total() const;
  /// The calls of one operation counted so far.
  template <typename Signature>
  int64_t Count(Operation<Signature> op) const {
    return CountOf(op.table, op.slot);
  }
  /// The calls of one slot counted so far.
  int64_t CountOf(Table table, Slot slot) const;

  /// Makes the n-th call from now (1 = the next one) fail, whatever its slot.
  void FailNthCall(int64_t n);
  /// Makes the n-th call of one operation from now fail.
  template <typename Signature>
  void FailNthCallOf(Operation<Signature> op, int64_t n) {
    FailNthCallOfSlot(op.table, op.slot, n);
  }
  /// Makes the n-th call of one slot from now fail.
  void FailNthCallOfSlot(Table table, Slot slot, int64_t n);

  void BeforeCall(Table table, Slot slot) override;

 private:
  struct PendingFailure {
    std::optional<std::pair<Table, Slot>> only;
    int64_t remaining = 0;
  };

  bool TakeFailure(Table table, Slot slot);

  mutable std::mutex mutex_;
  int64_t total_ = 0;
  std::map<std::pair<Table, Slot>, int64_t> counts_;
  std::optional<PendingFailure> failure_;
};

}  // namespace pdf
