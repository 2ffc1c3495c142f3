// Character pages (ChpxFkp) for a run list, filled in order as full as they go.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "module/capture/char_run_record.h"

namespace vlmx {

/// One 512-byte ChpxFkp.
using ChpxPage = std::array<uint8_t, 512>;

/// The pages of a run list (terminator included) and the file offset where each begins, with
/// the terminator's offset after them: m pages give m + 1 starts.
struct ChpxPages {
  std::vector<ChpxPage> pages;
  std::vector<uint32_t> starts;
};

/// Packs the runs into pages; throws "Not Handled" for a run that no page can hold.
ChpxPages BuildChpxPages(const std::vector<CharRunRecord>& runs);

}  // namespace vlmx
