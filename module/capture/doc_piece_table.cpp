#include "module/capture/doc_piece_table.h"

#include <limits>

#include "module/capture/doc_bytes.h"

namespace vlmx {
namespace {

// In FcCompressed bit 30 marks a piece of one byte per character, whose offset is stored doubled.
constexpr uint32_t kCompressedFlag = 0x40000000;
constexpr uint32_t kCompressedOffsetMask = 0x5FFFFFFF;
// FcCompressed lies two bytes into a piece descriptor.
constexpr size_t kFcInDescriptor = 2;

uint64_t OffsetInPiece(uint32_t fcCompressed, uint64_t cpsIntoPiece) {
  if ((fcCompressed & kCompressedFlag) != 0) {
    return ((fcCompressed >> 1) & kCompressedOffsetMask) + cpsIntoPiece;
  }
  return fcCompressed + 2 * cpsIntoPiece;
}

}  // namespace

PieceTable ParsePieceTable(std::span<const uint8_t> bytes, size_t pieces) {
  PieceTable table;
  table.cps.reserve(pieces + 1);
  table.fcCompressed.reserve(pieces);
  for (size_t i = 0; i <= pieces; ++i) table.cps.push_back(doc_bytes::U32(bytes, 4 * i));
  const size_t descriptors = 4 * (pieces + 1);
  for (size_t i = 0; i < pieces; ++i) {
    table.fcCompressed.push_back(
        doc_bytes::U32(bytes, descriptors + kPieceDescriptorSize * i + kFcInDescriptor));
  }
  return table;
}

std::optional<uint32_t> PieceCursor::FileOffset(uint64_t cp) {
  for (; piece_ < table_.PieceCount(); ++piece_) {
    const uint32_t first = table_.cps[piece_];
    if (first <= cp && cp <= table_.cps[piece_ + 1]) {
      const uint64_t offset = OffsetInPiece(table_.fcCompressed[piece_], cp - first);
      if (offset > std::numeric_limits<uint32_t>::max()) return std::nullopt;
      return static_cast<uint32_t>(offset);
    }
  }
  return std::nullopt;
}

}  // namespace vlmx
