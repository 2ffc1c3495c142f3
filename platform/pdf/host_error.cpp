#include "platform/pdf/host_error.h"

#include <vector>

namespace pdf {

namespace {

struct ErrorFrame {
  ErrorHandler handler = nullptr;
};

// Every call through the tables pushes and pops a frame. This library is loaded with the
// program, never opened later, so its thread-locals may sit in the static block that a segment
// register reaches directly, without a call to find them.
std::vector<ErrorFrame>& Frames() {
  [[gnu::tls_model("initial-exec")]] thread_local std::vector<ErrorFrame> frames;
  return frames;
}

RaisedError& LastError() {
  [[gnu::tls_model("initial-exec")]] thread_local RaisedError last;
  return last;
}

}  // namespace

HostError::HostError(ErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}

void PushErrorFrame(void* /*reserved*/, ErrorHandler handler) { Frames().push_back(ErrorFrame{handler}); }

void PopErrorFrame() {
  if (!Frames().empty()) Frames().pop_back();
}

std::size_t ErrorFrameDepth() { return Frames().size(); }

void RaiseHostError(ErrorCode code, const std::string& message) {
  LastError() = RaisedError{code, message};
  if (!Frames().empty() && Frames().back().handler != nullptr) Frames().back().handler();
  throw HostError(code, message);
}

const RaisedError& LastRaisedError() { return LastError(); }

ErrorCode LastRaisedErrorCode() { return LastError().code; }

}  // namespace pdf
