#include "platform/com/call_hook.h"

#include <memory>
#include <mutex>
#include <utility>

namespace com {
namespace {

std::mutex g_hookMutex;
std::shared_ptr<const InvokeHook> g_hook;
// Lets the common case, no hook, pass without taking the lock.
std::atomic<bool> g_hookInstalled{false};

std::shared_ptr<const InvokeHook> CurrentHook() {
  std::lock_guard lock(g_hookMutex);
  return g_hook;
}

// Installs `hook` (empty to remove) and returns the one it replaces.
InvokeHook ExchangeHook(InvokeHook hook) {
  std::lock_guard lock(g_hookMutex);
  InvokeHook previous = g_hook ? *g_hook : InvokeHook();
  g_hook = hook ? std::make_shared<const InvokeHook>(std::move(hook)) : nullptr;
  g_hookInstalled = g_hook != nullptr;
  return previous;
}

}  // namespace

HRESULT RunInvokeHook(const InvokeCall& call) {
  if (!g_hookInstalled.load(std::memory_order_acquire)) return S_OK;
  const auto hook = CurrentHook();
  return hook ? (*hook)(call) : S_OK;
}

ScopedInvokeHook::ScopedInvokeHook(InvokeHook hook) : previous_(ExchangeHook(std::move(hook))) {}

ScopedInvokeHook::~ScopedInvokeHook() { ExchangeHook(std::move(previous_)); }

InvokeCounter::InvokeCounter(InvokeFilter filter)
    : filter_(std::move(filter)), hook_([this](const InvokeCall& call) { return OnCall(call); }) {}

void InvokeCounter::FailCall(int64_t nth, HRESULT code) noexcept {
  failWith_ = code;
  failAt_ = nth;
}

HRESULT InvokeCounter::OnCall(const InvokeCall& call) {
  if (filter_ && !filter_(call)) return S_OK;
  const int64_t number = ++count_;
  return number == failAt_.load() ? failWith_.load() : S_OK;
}

}  // namespace com
