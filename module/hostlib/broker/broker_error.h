// A broker error as a C++ exception.
#pragma once

#include <exception>

#include "platform/pdf/broker.h"

namespace vlmx::ZNR_NT_NMT {

/// Holds one reference to a broker error handle (none: the object holds no error). Copies share
/// the handle; the destructor releases it through the error interface.
class CZNRError : public std::exception {
 public:
  /// Holds no error.
  CZNRError() = default;
  /// One of the broker's core errors (1: out of memory).
  explicit CZNRError(int32_t coreError);
  /// A new error of a component with a message and an id.
  CZNRError(const char* component, const char* message, int32_t id);
  /// Takes over a handle that the broker returned.
  static CZNRError Adopt(pdf::broker::Handle handle);
  /// The error that an exception stands for: a CZNRError's own handle, core error 1 for
  /// std::bad_alloc, a new error with the exception's text otherwise.
  static CZNRError FromException(const std::exception& error);

  CZNRError(const CZNRError& other);
  CZNRError& operator=(const CZNRError& other);
  ~CZNRError() override;

  /// The error's message; "Invalid CZNRError" without a handle.
  const char* what() const noexcept override;
  /// The handle, still owned by this object.
  pdf::broker::Handle Handle() const { return handle_; }

 private:
  pdf::broker::Handle handle_ = nullptr;
};

}  // namespace vlmx::ZNR_NT_NMT
