#include "standins/fontconfig/fontconfig_user.h"

#include <fontconfig/fontconfig.h>

#include <mutex>

namespace standins::fontconfig {
namespace {

struct Holders {
  std::mutex mutex;
  int count = 0;
};

/// Never destroyed, so that a holder that goes during the process's exit still finds it.
Holders& TheHolders() {
  static Holders* holders = new Holders;
  return *holders;
}

}  // namespace

FontconfigUser::FontconfigUser() {
  Holders& holders = TheHolders();
  const std::lock_guard lock(holders.mutex);
  ++holders.count;
}

FontconfigUser::~FontconfigUser() {
  Holders& holders = TheHolders();
  const std::lock_guard lock(holders.mutex);
  if (--holders.count == 0) FcFini();
}

}  // namespace standins::fontconfig
