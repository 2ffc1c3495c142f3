// What kind of error an exception is, for the catch sites that swallow errors.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/error_observer.h"

namespace vlmx {

/// The kind, code and text of a caught exception.
struct ClassifiedError {
  com::ErrorKind kind = com::ErrorKind::Other;
  /// The HRESULT of a COM error, the code of a host error, 0 otherwise.
  int64_t code = 0;
  std::string message;
};

/// Classifies the exception being handled; call it only inside a catch block.
/// com::Error is Com, anything derived from HostError is Host, the rest (std::exception or any
/// other type) is Other.
ClassifiedError ClassifyCurrentException();

}  // namespace vlmx
