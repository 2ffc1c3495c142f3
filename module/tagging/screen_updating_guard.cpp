/*
 * Holds Word's ScreenUpdating property at false for the guard's lifetime, then writes back the
 * value read at the start.
 */
#include "module/tagging/screen_updating_guard.h"

#include "module/include/errors/swallow.h"

namespace vlmx {

namespace {
constexpr char16_t kScreenUpdating[] = u"ScreenUpdating";
}  // namespace

// The old state is read through application_, so that member must stay declared before wasOn_.
ScreenUpdatingOff::ScreenUpdatingOff(com::Dispatch application)
    : application_(std::move(application)), wasOn_(application_.Get<bool>(kScreenUpdating)) {
  application_.Put(kScreenUpdating, false);
}

ScreenUpdatingOff::~ScreenUpdatingOff() {
  Swallow(ErrorKinds::Com, "ScreenUpdatingOff", [&] { application_.Put(kScreenUpdating, wasOn_); });
}

}  // namespace vlmx
