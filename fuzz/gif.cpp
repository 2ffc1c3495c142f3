// Fuzzes the GIF reader: the first frame of any GIF comes out as whole rows of pixels.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "standins/engine/images/gif_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto image = standins::engine::ReadGif(bytes);
  if (!image) return 0;
  VLMX_FUZZ_CHECK(standins::engine::IsGif(bytes));
  VLMX_FUZZ_CHECK(image->width > 0 && image->height > 0 && image->components == 3);
  const size_t pixels = static_cast<size_t>(image->width) * static_cast<size_t>(image->height);
  VLMX_FUZZ_CHECK(image->data.size() == pixels * 3);
  VLMX_FUZZ_CHECK(image->alpha.empty() || image->alpha.size() == pixels);
  return 0;
}
