// The exception that a host-library error becomes in the module.
#pragma once

#include <cstdint>
#include <string>

#include "module/include/errors/host_error.h"

namespace vlmx {

/// What RaiseHostErrorAsException throws when the host library reports an error inside a frame
/// that the module pushed. It carries 0, as the handler has no argument; the error's own code
/// and text, which the library recorded when it raised, go into its description.
struct _miExceptionInfo : HostError {
  _miExceptionInfo() noexcept : HostError(0) {}
  std::string Describe() const override;
};

/// The handler that the module installs with every host exception frame: it throws
/// `_miExceptionInfo`, which unwinds through the library to the caller that pushed the frame.
[[noreturn]] void RaiseHostErrorAsException();

}  // namespace vlmx
