// The host exception frame as a scope guard, and host steps whose errors are swallowed.
#pragma once

#include <string_view>

#include "module/include/errors/swallow.h"
#include "module/include/host_error.h"

namespace vlmx {

/// Pushes a host exception frame with RaiseHostErrorAsException for its lifetime (CoreHFT 2) and
/// pops it when it ends (CoreHFT 3), on the normal path and while an exception unwinds. Declare
/// it inside the try block whose catch takes `_miExceptionInfo`:
///
///   try {
///     HostFrame frame;
///     ...host calls...
///   } catch (const _miExceptionInfo&) { ... }
class HostFrame {
 public:
  /// A failure to push the frame throws `_miExceptionInfo`, as an error inside it would.
  HostFrame();
  ~HostFrame();
  HostFrame(const HostFrame&) = delete;
  HostFrame& operator=(const HostFrame&) = delete;
};

/// Runs one step inside its own host frame. A host error ends the step and is swallowed (and
/// told to the error observer); other exceptions pass. True when the step ran to its end.
template <typename Step>
bool TryHostStep(std::string_view where, Step&& step) {
  return Swallow(ErrorKinds::Host, where, [&] {
    HostFrame frame;
    step();
  });
}

}  // namespace vlmx
