/*
 * Keeps colour profiles in one process-wide map, guarded by a mutex, under numbers that count up
 * from 1 so that 0 can mean refusal. The bytes are checked before the lock is taken.
 */
#include "standins/pdflib/colour/colour_profiles.h"

#include <lcms2.h>

#include <map>
#include <mutex>

namespace standins::pdflib {
namespace {

struct Profiles {
  std::mutex lock;
  uint32_t last = 0;
  std::map<uint32_t, std::string> bytes;
};

Profiles& All() {
  // Never freed, so the store still works while other statics are destroyed at exit.
  static auto* profiles = new Profiles;
  return *profiles;
}

bool IsProfile(const std::string& bytes) {
  cmsHPROFILE profile = cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size()));
  if (profile == nullptr) return false;
  cmsCloseProfile(profile);
  return true;
}

}  // namespace

uint32_t KeepProfile(const std::string& bytes) {
  if (bytes.empty() || !IsProfile(bytes)) return 0;
  Profiles& profiles = All();
  std::lock_guard guard(profiles.lock);
  profiles.bytes[++profiles.last] = bytes;
  return profiles.last;
}

// Map entries do not move when others are added, so the reference holds until this profile is
// released.
const std::string& ProfileBytes(uint32_t profile) {
  static const std::string none;
  Profiles& profiles = All();
  std::lock_guard guard(profiles.lock);
  const auto found = profiles.bytes.find(profile);
  return found == profiles.bytes.end() ? none : found->second;
}

void ReleaseProfile(uint32_t profile) {
  Profiles& profiles = All();
  std::lock_guard guard(profiles.lock);
  profiles.bytes.erase(profile);
}

}  // namespace standins::pdflib
