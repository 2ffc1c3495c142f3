#include "module/include/host_frame.h"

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
  try {
    CallHost(pdf::CoreHFT::PopExceptionFrame);
  } catch (...) {
    // A pop that fails leaves the frame with our handler, which only throws; nothing is lost
    // by going on, and an unbound slot has already been reported.
  }
}

}  // namespace vlmx
