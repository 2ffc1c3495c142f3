#include "standins/engine/host/host_error_frame.h"

#include <string>

#include "platform/pdf/core_hft.h"
#include "standins/engine/host/engine_tables.h"

namespace standins::engine {
namespace {

[[noreturn]] void ThrowEngineHostError() {
  const char* message = Tables().Call(pdf::CoreHFT::LastErrorMessage);
  throw EngineHostError(message != nullptr ? message : "host error");
}

}  // namespace

HostErrorFrame::HostErrorFrame() {
  Tables().Call(pdf::CoreHFT::PushExceptionFrame, nullptr, &ThrowEngineHostError);
}

HostErrorFrame::~HostErrorFrame() { Tables().CallInCleanup(pdf::CoreHFT::PopExceptionFrame); }

}  // namespace standins::engine
