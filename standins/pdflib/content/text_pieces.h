// The shown strings and kerning adjustments of one text run, in one block of memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

namespace standins::pdflib {

/// One shown string or a kerning adjustment of a TJ array, as a view of the bytes.
struct TextPiece {
  std::string_view bytes;
  double adjustment = 0;  // thousandths of a text space unit, subtracted after the bytes
};

/// The pieces of a run, kept in one block of exactly their size: a count, the end of each
/// piece's bytes, each adjustment, then the bytes of all pieces end to end. A document keeps a
/// run for every line it has drawn until the save, so a string and a vector slot per piece
/// would cost more than the text does. Reading gives views into the block, valid while the
/// pieces are neither changed nor destroyed.
class TextPieces {
 public:
  class Iterator;

  TextPieces() = default;
  /// Copies the bytes of `pieces`, which may be views into any memory, this block's too.
  TextPieces(const std::vector<TextPiece>& pieces) : TextPieces(pieces.data(), pieces.size()) {}
  TextPieces(std::initializer_list<TextPiece> pieces) : TextPieces(pieces.begin(), pieces.size()) {}
  TextPieces(const TextPieces& other) : TextPieces(other.block_.get(), other.BlockSize()) {}
  TextPieces(TextPieces&&) noexcept = default;
  TextPieces& operator=(const TextPieces& other) { return *this = TextPieces(other); }
  TextPieces& operator=(TextPieces&&) noexcept = default;

  size_t size() const { return block_ ? Read<uint32_t>(0) : 0; }
  bool empty() const { return size() == 0; }
  TextPiece operator[](size_t index) const {
    const size_t count = size();
    const uint32_t start = index == 0 ? 0 : EndOf(index - 1);
    return {std::string_view(block_.get() + BytesOffset(count) + start, EndOf(index) - start),
            Read<double>(AdjustmentsOffset(count) + index * sizeof(double))};
  }
  TextPiece front() const { return (*this)[0]; }
  Iterator begin() const;
  Iterator end() const;

  /// The shown bytes of every piece, end to end.
  std::string_view Bytes() const;

 private:
  TextPieces(const TextPiece* pieces, size_t count);
  /// A copy of another block.
  TextPieces(const char* block, size_t size);
  size_t BlockSize() const;

  // Where the parts of a block lie, for a block of `count` pieces.
  static constexpr size_t kEndsOffset = sizeof(uint32_t);
  static constexpr size_t AdjustmentsOffset(size_t count) { return kEndsOffset + count * sizeof(uint32_t); }
  static constexpr size_t BytesOffset(size_t count) {
    return AdjustmentsOffset(count) + count * sizeof(double);
  }

  /// The value at an offset of the block, which has no alignment of its own.
  template <typename T>
  T Read(size_t offset) const {
    T value;
    std::memcpy(&value, block_.get() + offset, sizeof(T));
    return value;
  }
  uint32_t EndOf(size_t index) const { return Read<uint32_t>(kEndsOffset + index * sizeof(uint32_t)); }

  std::unique_ptr<char[]> block_;
};

/// Walks the pieces in order, giving each by value.
class TextPieces::Iterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = TextPiece;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = TextPiece;

  Iterator(const TextPieces& pieces, size_t index) : pieces_(&pieces), index_(index) {}
  TextPiece operator*() const { return (*pieces_)[index_]; }
  Iterator& operator++() {
    ++index_;
    return *this;
  }
  bool operator==(const Iterator& other) const { return index_ == other.index_; }

 private:
  const TextPieces* pieces_;
  size_t index_;
};

inline TextPieces::Iterator TextPieces::begin() const { return Iterator(*this, 0); }
inline TextPieces::Iterator TextPieces::end() const { return Iterator(*this, size()); }

}  // namespace standins::pdflib
