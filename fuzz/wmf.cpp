// Fuzzes the Windows metafile road: the record check, then the player, which only sound records
// reach and which turns them into SVG or refuses them.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "standins/engine/images/metafile_decoding.h"
#include "standins/engine/images/metafile_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!standins::engine::IsWindowsMetafile(bytes) || standins::engine::IsEnhancedMetafile(bytes)) return 0;
  const auto length = standins::engine::SoundWmfLength(bytes);
  if (length) VLMX_FUZZ_CHECK(*length <= size && *length % 2 == 0);
  const auto svg = standins::engine::MetafileSvg(bytes);
  if (svg) VLMX_FUZZ_CHECK(length.has_value() && svg->find("<svg") != std::string::npos);
  return 0;
}
