/*
 * Answers two policy questions from the local-machine registry, each backed by a process-wide flag
 * that holds the last value read.
 */
#include "module/sharing/share_policies.h"

#include <atomic>

#include "module/logging/registry.h"
#include "platform/win/registry.h"

namespace vlmx {

namespace {

constexpr char16_t kLockDownKey[] = u"SOFTWARE\\Policies\\Orvel\\Orvel Pendrix\\QX\\FeatureLockDown";
constexpr char16_t kServicesKey[] =
    u"SOFTWARE\\Policies\\Orvel\\Orvel Pendrix\\QX\\FeatureLockDown\\cServices";

// Both flags are read from several threads of one share.
std::atomic<bool> g_bInstantLinkAllowed{true};
std::atomic<bool> g_bReviewToggled{false};

bool RefreshFlag(std::atomic<bool>& flag, const char16_t* key, const char16_t* name) {
  CRegistry registry;
  uint32_t value = 0;
  // A value of 0 stores false and any other value true. A failed read skips the store, so the load
  // below returns the earlier answer, or one that another thread has just stored.
  if (registry.GetDWORDValue(win::HKEY_LOCAL_MACHINE, key, name, &value, 0)) flag.store(value != 0);
  return flag.load();
}

}  // namespace

bool ReadInstantLinkAllowed() {
  return RefreshFlag(g_bInstantLinkAllowed, kLockDownKey, u"bCloudConnectInstantLink");
}

bool ReadReviewToggle() { return RefreshFlag(g_bReviewToggled, kServicesKey, u"bToggleOrvelReview"); }

}  // namespace vlmx
