/*
 * Packs a run's pieces into a single allocation and copies such blocks whole. Each piece's end is
 * a running total, so the last end is also the length of all the text, which BlockSize and Bytes
 * rely on. Without pieces there is no block at all.
 */
#include "standins/pdflib/content/text_pieces.h"

#include <cstring>
#include <limits>

#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

template <typename T>
void WriteAt(char* block, size_t offset, T value) {
  // Copied bytewise because offsets may be unaligned: with two pieces the adjustments start at 12,
  // no multiple of 8.
  std::memcpy(block + offset, &value, sizeof(T));
}

}  // namespace

TextPieces::TextPieces(const TextPiece* pieces, size_t count) {
  if (count == 0) return;
  size_t bytes = 0;
  for (size_t i = 0; i < count; ++i) bytes += pieces[i].bytes.size();
  if (count > std::numeric_limits<uint32_t>::max() / 16 || bytes > std::numeric_limits<uint32_t>::max())
    Raise(ErrorCode::kBadArgument, "text run too long");
  // Built apart and moved in last: the pieces may be views into this run's own block.
  auto block = std::make_unique_for_overwrite<char[]>(BytesOffset(count) + bytes);
  // Pieces "ab" and "c" give count 2, ends 2 and 3 from offset 4, adjustments from 12 and text
  // from 28, 31 bytes in all.
  WriteAt(block.get(), 0, static_cast<uint32_t>(count));
  char* text = block.get() + BytesOffset(count);
  uint32_t end = 0;
  for (size_t i = 0; i < count; ++i) {
    // An empty view may hold a null pointer, which memcpy must not get.
    if (!pieces[i].bytes.empty()) std::memcpy(text + end, pieces[i].bytes.data(), pieces[i].bytes.size());
    end += static_cast<uint32_t>(pieces[i].bytes.size());
    WriteAt(block.get(), kEndsOffset + i * sizeof(uint32_t), end);
    WriteAt(block.get(), AdjustmentsOffset(count) + i * sizeof(double), pieces[i].adjustment);
  }
  block_ = std::move(block);
}

TextPieces::TextPieces(const char* block, size_t size) {
  if (block == nullptr) return;
  block_ = std::make_unique_for_overwrite<char[]>(size);
  std::memcpy(block_.get(), block, size);
}

size_t TextPieces::BlockSize() const {
  const size_t count = size();
  return count == 0 ? 0 : BytesOffset(count) + EndOf(count - 1);
}

std::string_view TextPieces::Bytes() const {
  const size_t count = size();
  if (count == 0) return {};
  return {block_.get() + BytesOffset(count), EndOf(count - 1)};
}

}  // namespace standins::pdflib
