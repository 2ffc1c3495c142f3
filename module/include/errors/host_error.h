// The base of every error that the host PDF library raises into the module.
#pragma once

#include <cstdint>
#include <string>

namespace vlmx {

/// An error of the host PDF library, as its exception frame rethrows it. The host-library
/// binding throws a type derived from this one; the swallow helper recognises it by this base.
class HostError {
 public:
  explicit HostError(int32_t code) noexcept : code_(code) {}
  virtual ~HostError() = default;

  /// The host library's error code.
  int32_t Code() const noexcept { return code_; }
  /// A text for the log and for error reports; a derived type may look the code up.
  virtual std::string Describe() const;

 private:
  int32_t code_;
};

}  // namespace vlmx
