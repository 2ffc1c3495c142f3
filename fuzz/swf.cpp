// Fuzzes the SWF header probe.
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "module/media/swf_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The widest extent that 31-bit twip fields allow, in pixels.
  constexpr uint32_t kWidestExtent = 2 * ((1u << 30) / 20) + 1;
  vlmx::SwfFrameSize frame;
  const vlmx::SwfHeaderStatus status = vlmx::ParseSwfHeader(std::span(data, size), frame);
  if (status != vlmx::SwfHeaderStatus::kRead) VLMX_FUZZ_CHECK(frame.width == 0 && frame.height == 0);
  VLMX_FUZZ_CHECK(frame.width <= kWidestExtent && frame.height <= kWidestExtent && frame.third == 0);
  return 0;
}
