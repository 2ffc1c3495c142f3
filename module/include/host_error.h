// The exception that a host-library error becomes in the module.
#pragma once

#include <cstdint>

namespace vlmx {

/// What RaiseHostErrorAsException throws when the host library reports an error inside a frame
/// that the module pushed. It carries 0; the error's own code is read through CoreHFT.
struct _miExceptionInfo {
  int32_t code = 0;
};

/// The handler that the module installs with every host exception frame: it throws
/// `_miExceptionInfo`, which unwinds through the library to the caller that pushed the frame.
[[noreturn]] void RaiseHostErrorAsException();

}  // namespace vlmx
