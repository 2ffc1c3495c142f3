// The library's own error: every failing operation raises one, with a code and the place.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace standins::pdflib {

/// Why an operation of the library failed; the numbers are those that the tables raise.
enum class ErrorCode : int32_t {
  kGeneral = 1,
  kBadArgument = 2,
  kWrongType = 3,
  kBadIndex = 4,
  kClosedDocument = 5,  // a handle of a closed document, or one that names nothing
  kDamagedFile = 6,
  kFileNotFound = 7,  // a file that cannot be opened
  kWriteFailed = 7,   // a file that cannot be written or renamed
  kBadPassword = 8,
  kOutOfMemory = 9,
  kUnsupported = 10,
};

/// An error raised by the library; what() names the operation that failed.
class HostError : public std::runtime_error {
 public:
  HostError(ErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}

  /// The reason, as a number the caller's handler receives.
  ErrorCode Code() const { return code_; }

 private:
  ErrorCode code_;
};

/// Raises a HostError with the code and a message that names the place.
[[noreturn]] void Raise(ErrorCode code, std::string_view where);

/// Raises kWrongType unless the condition holds.
inline void RequireKind(bool condition, std::string_view where) {
  if (!condition) Raise(ErrorCode::kWrongType, where);
}

}  // namespace standins::pdflib
