// An exception frame of the PDF library around the engine's work: a host error raised inside
// becomes an `EngineHostError` that unwinds to the engine's export.
#pragma once

#include <stdexcept>

namespace standins::engine {

/// A host error that ended the engine's work.
class EngineHostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Pushes a frame on construction and pops it on destruction, also while unwinding.
class HostErrorFrame {
 public:
  HostErrorFrame();
  ~HostErrorFrame();
  HostErrorFrame(const HostErrorFrame&) = delete;
  HostErrorFrame& operator=(const HostErrorFrame&) = delete;
};

}  // namespace standins::engine
