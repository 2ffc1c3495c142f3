// Fuzzes the enhanced metafile road: the record check, then the converter to SVG, which only
// sound records reach.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "standins/engine/images/metafile_decoding.h"
#include "standins/engine/images/metafile_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto length = standins::engine::SoundEmfLength(bytes);
  if (length) VLMX_FUZZ_CHECK(*length <= size && *length % 4 == 0);
  if (!standins::engine::IsEnhancedMetafile(bytes)) return 0;
  const auto svg = standins::engine::MetafileSvg(bytes);
  if (svg) VLMX_FUZZ_CHECK(length.has_value() && !svg->empty());
  return 0;
}
