// Host errors and the exception frames that turn them into the caller's exceptions.
//
// The contract, shared by the library and every caller of its tables:
// - A caller pushes a frame with a handler (CoreHFT slot 2) before a sequence of calls and pops
//   it (slot 3) when the sequence ends, on the normal path and while unwinding alike.
// - When the library meets an error it records the error (code and text) for the thread and
//   calls the handler of the innermost frame. The handler is expected to throw; the exception
//   unwinds through the library to the caller that pushed the frame. Raising does not pop the
//   frame: the caller's scope guard does.
// - With no frame, or when the handler returns, the library throws `HostError` itself.
// - Frames and the recorded error belong to the calling thread.
// The library binds CoreHFT slots 1, 2, 3 and the current-error slots to the functions below,
// so that an error raised by the tables themselves (an unbound slot, a failure injected by the
// call hook) follows the same road as one raised inside the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace pdf {

/// The code of a host error.
using ErrorCode = int32_t;

/// Codes that the tables and the library raise. Zero means "no error".
namespace error {
inline constexpr ErrorCode kNone = 0;
/// Any failure without a more precise code.
inline constexpr ErrorCode kGeneral = 1;
/// An argument that the operation cannot take (a null handle where one is needed, ...).
inline constexpr ErrorCode kBadArgument = 2;
/// An object of the wrong kind, e.g. a dictionary operation on an array.
inline constexpr ErrorCode kWrongType = 3;
/// An index outside an array, a content or a list of kids.
inline constexpr ErrorCode kBadIndex = 4;
/// A handle that names nothing, or something of a closed document.
inline constexpr ErrorCode kStaleHandle = 5;
/// A file that cannot be read as a PDF.
inline constexpr ErrorCode kDamagedFile = 6;
/// A file that cannot be opened, written or renamed.
inline constexpr ErrorCode kFileAccess = 7;
/// A document whose password was refused.
inline constexpr ErrorCode kBadPassword = 8;
/// Memory that could not be had.
inline constexpr ErrorCode kOutOfMemory = 9;
/// An operation that the library does not offer.
inline constexpr ErrorCode kUnsupported = 10;
/// A slot that the library never bound: always a defect of the library, never of the input.
inline constexpr ErrorCode kUnboundSlot = 100;
/// A failure that a test injected through the call hook.
inline constexpr ErrorCode kInjected = 101;
}  // namespace error

/// The handler of a frame; it throws the caller's exception and does not return normally.
using ErrorHandler = void (*)();

/// What the library throws when no frame takes an error.
class HostError : public std::runtime_error {
 public:
  HostError(ErrorCode code, const std::string& message);
  /// The code of the error.
  ErrorCode Code() const { return code_; }

 private:
  ErrorCode code_;
};

/// The last error raised on this thread.
struct RaisedError {
  ErrorCode code = error::kNone;
  std::string message;
};

/// Pushes a frame whose handler takes the errors raised until it is popped (CoreHFT slot 2).
/// The first argument is kept for the callers' sake and not read.
void PushErrorFrame(void* reserved, ErrorHandler handler);

/// Pops the innermost frame (CoreHFT slot 3); popping with no frame does nothing.
void PopErrorFrame();

/// How many frames this thread has open.
std::size_t ErrorFrameDepth();

/// Records the error and hands it to the innermost frame's handler; throws `HostError` when there
/// is no frame or the handler returns.
[[noreturn]] void RaiseHostError(ErrorCode code, const std::string& message);

/// The last error raised on this thread (code 0 when none was).
const RaisedError& LastRaisedError();

/// The code of the last error raised on this thread; CoreHFT binds it.
ErrorCode LastRaisedErrorCode();

/// Whether an error is a defect of the tables rather than of the input: an unbound slot.
constexpr bool IsUnboundSlot(ErrorCode code) { return code == error::kUnboundSlot; }

}  // namespace pdf
