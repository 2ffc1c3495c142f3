// Counts a conversion's Word calls, PDF library calls and progress reports while it lives, and
// makes the planned one fail (or cancels there).
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/com/call_hook.h"
#include "platform/pdf/call_hook.h"
#include "tests/faults/sweep/fault_plan.h"

namespace faults {

/// Installs the three hooks for its lifetime; the previous ones come back afterwards. A PDF call
/// hook installed before it still sees every call.
class FaultInjection final : private pdf::CallHook {
 public:
  explicit FaultInjection(FaultPlan plan);
  ~FaultInjection() override;
  FaultInjection(const FaultInjection&) = delete;
  FaultInjection& operator=(const FaultInjection&) = delete;

  /// What was seen so far.
  Census Seen() const;

 private:
  /// Counts one event of `kind` in the current phase; true when it is the planned one, which
  /// `call` then names.
  bool Count(FaultKind kind, const std::string& call = {});
  com::HRESULT OnInvoke(const com::InvokeCall& call);
  void BeforeCall(pdf::Table table, pdf::Slot slot) override;
  void OnProgress(std::u16string_view text);

  const FaultPlan plan_;
  mutable std::mutex mutex_;
  std::string phase_ = "start";
  Census census_;
  std::map<FaultKind, std::set<std::string>> callsSeen_;
  pdf::CallHook* const outerCallHook_;
  com::ScopedInvokeHook invokeHook_;
  pdf::ScopedCallHook callHook_;
};

/// The phase a status text names: the text before its first digit, e.g. "Converting page".
std::string PhaseOf(std::u16string_view text);

}  // namespace faults
