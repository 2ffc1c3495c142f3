#include "platform/pdf/call_hook.h"

#include <atomic>
#include <string>

#include "platform/pdf/call_hook_slot.h"
#include "platform/pdf/host_error.h"

namespace pdf {

namespace detail {
constinit std::atomic<CallHook*> installedCallHook{nullptr};
}  // namespace detail

namespace {

std::atomic<CallHook*>& HookSlot() { return detail::installedCallHook; }

std::string Describe(Table table, Slot slot) {
  return std::string(TableName(table)) + " " + std::to_string(slot);
}

}  // namespace

ScopedCallHook::ScopedCallHook(CallHook& hook) : previous_(HookSlot().exchange(&hook)) {}

ScopedCallHook::~ScopedCallHook() { HookSlot().store(previous_); }

CallHook* InstalledCallHook() { return HookSlot().load(std::memory_order_acquire); }

int64_t CallCounter::Total() const {
  std::lock_guard lock(mutex_);
  return total_;
}

int64_t CallCounter::CountOf(Table table, Slot slot) const {
  std::lock_guard lock(mutex_);
  const auto found = counts_.find({table, slot});
  return found == counts_.end() ? 0 : found->second;
}

void CallCounter::FailNthCall(int64_t n) {
  std::lock_guard lock(mutex_);
  failure_ = PendingFailure{std::nullopt, n};
}

void CallCounter::FailNthCallOfSlot(Table table, Slot slot, int64_t n) {
  std::lock_guard lock(mutex_);
  failure_ = PendingFailure{std::pair{table, slot}, n};
}

bool CallCounter::TakeFailure(Table table, Slot slot) {
  std::lock_guard lock(mutex_);
  ++total_;
  ++counts_[{table, slot}];
  if (!failure_ || (failure_->only && *failure_->only != std::pair{table, slot})) return false;
  if (--failure_->remaining > 0) return false;
  failure_.reset();
  return true;
}

void CallCounter::BeforeCall(Table table, Slot slot) {
  if (TakeFailure(table, slot))
    RaiseHostError(error::kInjected, "injected failure of " + Describe(table, slot));
}

}  // namespace pdf
