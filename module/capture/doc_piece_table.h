// The piece table (PlcPcd): which bytes of the "WordDocument" stream hold each span of
// character positions, and the translation of a character position to a file offset.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vlmx {

/// n + 1 character positions and the FcCompressed of the n pieces between them.
struct PieceTable {
  std::vector<uint32_t> cps;
  std::vector<uint32_t> fcCompressed;

  size_t PieceCount() const { return fcCompressed.size(); }
};

/// The bytes of one piece descriptor (PCD).
inline constexpr size_t kPieceDescriptorSize = 8;

/// The number of pieces in a PlcPcd of `lcb` bytes: (lcb - 4) / 12.
constexpr uint64_t PieceCountOf(uint64_t lcb) { return (lcb - 4) / (4 + kPieceDescriptorSize); }

/// The table held in a PlcPcd of at least 4 + 12 x pieces bytes.
PieceTable ParsePieceTable(std::span<const uint8_t> bytes, size_t pieces);

/// Translates character positions to file offsets, each search going on from the piece where
/// the previous one ended, as the callers ask for ascending positions.
class PieceCursor {
 public:
  explicit PieceCursor(const PieceTable& table) : table_(table) {}

  /// The file offset of a character position; a position equal to a piece's end belongs to that
  /// piece. Nothing when no piece from the current one on holds it, or the offset passes 32 bits.
  std::optional<uint32_t> FileOffset(uint64_t cp);

 private:
  const PieceTable& table_;
  size_t piece_ = 0;
};

}  // namespace vlmx
