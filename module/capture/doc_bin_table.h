// A bin table (PlcBteChpx or PlcBtePapx): where each formatted disk page of the character or
// paragraph properties lies.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vlmx {

/// n + 1 file offsets and the n page numbers of the pages that start at them.
struct BinTable {
  std::vector<uint32_t> starts;
  std::vector<uint32_t> pages;  ///< Page p lies at p x 512 in the "WordDocument" stream.

  size_t PageCount() const { return pages.size(); }
};

/// The size of a bin table of n pages: 8n + 4.
constexpr uint64_t BinTableSize(uint64_t pages) { return 8 * pages + 4; }

/// The table held in `bytes`, which are BinTableSize(pages) long.
BinTable ParseBinTable(std::span<const uint8_t> bytes, size_t pages);

/// The bytes of a table of `starts` (one more than pages) and `pages`.
std::vector<uint8_t> SerializeBinTable(const std::vector<uint32_t>& starts, uint32_t firstPage);

}  // namespace vlmx
