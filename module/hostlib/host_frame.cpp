#include "module/include/host_frame.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_error.h"
#include "platform/pdf/core_hft.h"

namespace vlmx {

HostFrame::HostFrame() {
  try {
    CallHost(pdf::CoreHFT::PushExceptionFrame, nullptr, &RaiseHostErrorAsException);
  } catch (const pdf::HostError&) {
    // No frame of ours took the error, so the library threw its own exception.
    throw _miExceptionInfo();
  }
}

HostFrame::~HostFrame() {
  // A pop that fails leaves the frame with our handler, which only throws; nothing is lost by
  // going on.
  Swallow(ErrorKinds::Any, "HostFrame", [] { CallHost(pdf::CoreHFT::PopExceptionFrame); });
}

}  // namespace vlmx
