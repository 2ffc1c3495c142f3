// Fuzzes the poster bitmap reader and the conversion of what it reads to RGB samples.
#include <cstdint>
#include <span>

#include "fuzz/fuzz_check.h"
#include "module/media/bitmap_file.h"
#include "module/media/rgb_samples.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto bitmap = vlmx::ReadBitmapFile(std::span(data, size));
  if (!bitmap) return 0;
  const vlmx::DibSection& section = bitmap->Section();
  VLMX_FUZZ_CHECK(section.width > 0 && section.height > 0 && section.bytesPerRow > 0);
  VLMX_FUZZ_CHECK(static_cast<uint64_t>(section.bytesPerRow) * static_cast<uint64_t>(section.height) <= size);
  const auto samples = vlmx::BitmapToRgbSamples(section);
  if (samples) {
    VLMX_FUZZ_CHECK(samples->bytes.size() == size_t(samples->width) * 3 * size_t(samples->height));
  }
  return 0;
}
