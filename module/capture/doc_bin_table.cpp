#include "module/capture/doc_bin_table.h"

#include "module/capture/doc_bytes.h"

namespace vlmx {

BinTable ParseBinTable(std::span<const uint8_t> bytes, size_t pages) {
  BinTable table;
  table.starts.reserve(pages + 1);
  table.pages.reserve(pages);
  for (size_t i = 0; i <= pages; ++i) table.starts.push_back(doc_bytes::U32(bytes, 4 * i));
  const size_t pageNumbers = 4 * (pages + 1);
  for (size_t i = 0; i < pages; ++i) table.pages.push_back(doc_bytes::U32(bytes, pageNumbers + 4 * i));
  return table;
}

std::vector<uint8_t> SerializeBinTable(const std::vector<uint32_t>& starts, uint32_t firstPage) {
  const size_t pages = starts.size() - 1;
  std::vector<uint8_t> bytes(BinTableSize(pages));
  for (size_t i = 0; i < starts.size(); ++i) doc_bytes::PutU32(bytes, 4 * i, starts[i]);
  for (size_t i = 0; i < pages; ++i) {
    doc_bytes::PutU32(bytes, 4 * starts.size() + 4 * i, firstPage + static_cast<uint32_t>(i));
  }
  return bytes;
}

}  // namespace vlmx
