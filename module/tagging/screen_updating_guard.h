// Word's screen updating switched off for a scope and put back as it was on every way out.
#pragma once

#include "platform/com/dispatch_client.h"

namespace vlmx {

/// Switches Word's screen updating off and restores the state it read, also while an exception
/// unwinds. A failure to restore is swallowed and reported, as no destructor may throw.
class ScreenUpdatingOff {
 public:
  /// `application` is Word's Application; reading or switching the state throws com::Error.
  explicit ScreenUpdatingOff(com::Dispatch application);
  ~ScreenUpdatingOff();
  ScreenUpdatingOff(const ScreenUpdatingOff&) = delete;
  ScreenUpdatingOff& operator=(const ScreenUpdatingOff&) = delete;

 private:
  com::Dispatch application_;
  bool wasOn_;
};

}  // namespace vlmx
