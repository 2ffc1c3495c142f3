// Fuzzes the Windows metafile road: the player turns any metafile into SVG or refuses it.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "standins/engine/images/metafile_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!standins::engine::IsWindowsMetafile(bytes) || standins::engine::IsEnhancedMetafile(bytes)) return 0;
  const auto svg = standins::engine::MetafileSvg(bytes);
  if (svg) VLMX_FUZZ_CHECK(svg->find("<svg") != std::string::npos);
  return 0;
}
