/*
 * Decodes the text and character runs of the binary format into character positions. Pieces reads
 * the piece table, which maps ranges of characters to byte offsets in the document stream; TextOf
 * follows it to collect the text, and AddRun uses it the other way to turn the byte ranges of the
 * character pages into positions. Numbers are fetched through Read, which throws on an offset
 * outside its buffer, so the parsers check ranges themselves only where they copy bytes in bulk.
 */
#include "standins/document/word97/word97_runs.h"

#include <algorithm>

#include "standins/document/package/package_error.h"
#include "standins/document/word97/word97_format.h"

namespace standins::document::word97 {
namespace {

using namespace format;

// Set in a piece's offset when its characters take one byte each instead of two.
constexpr uint32_t kCompressedBit = 0x40000000;
constexpr uint8_t kPrcTag = 0x01;

[[noreturn]] void Damaged() { throw PackageError("the Word 97-2003 file is damaged"); }

uint32_t Read(const Bytes& bytes, size_t at, size_t size) {
  // Written as a subtraction so that a huge `at` cannot wrap the sum at + size around.
  if (at > bytes.size() || bytes.size() - at < size) Damaged();
  uint32_t value = 0;
  // Little-endian: the bytes 34 12 give 0x1234. `size` must not exceed 4.
  for (size_t i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}
uint32_t U32(const Bytes& bytes, size_t at) { return Read(bytes, at, 4); }
uint32_t U16(const Bytes& bytes, size_t at) { return Read(bytes, at, 2); }
uint32_t U8(const Bytes& bytes, size_t at) { return Read(bytes, at, 1); }

// `fc` is a byte offset in the document stream, the cp fields count characters. Ten characters
// span 10 bytes when compressed and 20 when not.
struct Piece {
  uint32_t cpStart, cpEnd, fc;
  bool compressed;
  uint32_t FcEnd() const { return fc + (cpEnd - cpStart) * (compressed ? 1 : 2); }
};

std::vector<Piece> Pieces(const Bytes& document, const Bytes& table) {
  // Blocks of property modifiers may stand before the piece table. Each is a tag byte, a 2-byte
  // length and that many bytes, hence the step of 3 plus the length.
  size_t at = U32(document, kComplexTable);
  while (U8(table, at) == kPrcTag) at += 3 + U16(table, at + 1);
  if (U8(table, at) != kPieceTableTag) Damaged();
  const uint32_t lcb = U32(table, at + 1);
  const size_t plc = at + 5;
  // A piece takes a 4-byte position and an 8-byte descriptor, and one closing position follows: 16
  // bytes give (16 - 4) / 12 = 1. The test for less than 4 keeps the subtraction from wrapping.
  const uint32_t count = lcb < 4 ? 0 : (lcb - 4) / 12;
  std::vector<Piece> pieces;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t fc = U32(table, plc + 4 * (count + 1) + kPieceDescriptorSize * i + 2);
    const bool compressed = (fc & kCompressedBit) != 0;
    // A compressed offset is stored doubled beside its flag: 0x40001000 stands for byte 0x800.
    pieces.push_back({U32(table, plc + 4 * i), U32(table, plc + 4 * (i + 1)),
                      compressed ? (fc & ~kCompressedBit) / 2 : fc, compressed});
  }
  return pieces;
}

std::u16string TextOf(const Bytes& document, const std::vector<Piece>& pieces) {
  std::u16string text;
  for (const Piece& piece : pieces) {
    for (uint32_t cp = piece.cpStart; cp < piece.cpEnd; ++cp) {
      const uint32_t offset = cp - piece.cpStart;
      text += static_cast<char16_t>(piece.compressed ? U8(document, piece.fc + offset)
                                                     : U16(document, piece.fc + 2 * offset));
    }
  }
  return text;
}

/// The operand length of a property modifier, from its top three bits.
size_t OperandLength(uint16_t sprm, const Bytes& grpprl, size_t at) {
  // For example, 0x6870 >> 13 is 3, a 4-byte operand.
  switch (sprm >> 13) {
    case 0:
    case 1:
      return 1;
    case 2:
    case 4:
    case 5:
      return 2;
    case 3:
      return 4;
    case 7:
      return 3;
    default:
      // The operand starts with its own length byte. If the grpprl ends before it, the 1 returned
      // takes the caller past the end and stops its loop.
      return at < grpprl.size() ? 1 + grpprl[at] : 1;
  }
}

std::optional<uint32_t> ColourOf(const Bytes& grpprl) {
  std::optional<uint32_t> colour;
  for (size_t at = 0; at + 2 <= grpprl.size();) {
    const auto sprm = static_cast<uint16_t>(U16(grpprl, at));
    at += 2;
    // The operand's first three bytes are red, green and blue, so 12 34 56 gives 0x123456. A later
    // modifier overwrites an earlier one.
    if (sprm == kSprmCCv && at + 3 <= grpprl.size())
      colour = (uint32_t{grpprl[at]} << 16) | (uint32_t{grpprl[at + 1]} << 8) | grpprl[at + 2];
    at += OperandLength(sprm, grpprl, at);
  }
  return colour;
}

/// Adds the run [fcStart, fcEnd) as the character positions of the pieces that hold it.
void AddRun(std::vector<ColouredRun>& runs, const std::vector<Piece>& pieces, uint32_t fcStart,
            uint32_t fcEnd, std::optional<uint32_t> colour) {
  // One run may touch several pieces and then yields several entries. In a two-byte piece with
  // cpStart 0 and fc 2048, bytes 2052 to 2060 become positions 2 to 6.
  for (const Piece& piece : pieces) {
    const uint32_t from = std::max(fcStart, piece.fc), to = std::min(fcEnd, piece.FcEnd());
    if (from >= to) continue;
    const uint32_t width = piece.compressed ? 1 : 2;
    runs.push_back(
        {piece.cpStart + (from - piece.fc) / width, piece.cpStart + (to - piece.fc) / width, colour});
  }
}

void ReadCharacterPage(const Bytes& page, const std::vector<Piece>& pieces, std::vector<ColouredRun>& runs) {
  const uint32_t count = U8(page, kPageCountByte);
  for (uint32_t k = 0; k < count; ++k) {
    // The one-byte entries follow the count + 1 offsets. Each is half the offset of its CHPX in
    // the page, and 0 means no properties.
    const uint32_t word = U8(page, 4 * (count + 1) + k);
    Bytes grpprl;
    if (word != 0) {
      const uint32_t length = U8(page, 2 * word);
      // The copy below uses iterators, which Read does not check.
      if (2 * word + 1 + length > kPageSize) Damaged();
      grpprl.assign(page.begin() + 2 * word + 1, page.begin() + 2 * word + 1 + length);
    }
    AddRun(runs, pieces, U32(page, 4 * k), U32(page, 4 * (k + 1)), ColourOf(grpprl));
  }
}

}  // namespace

Word97Text ReadWord97Text(const Bytes& document, const Bytes& table) {
  Word97Text result;
  for (size_t story = 0; story < kWord97StoryCount; ++story)
    result.storyCounts[story] = U32(document, kStoryCounts + 4 * story);
  const std::vector<Piece> pieces = Pieces(document, table);
  result.text = TextOf(document, pieces);
  const uint32_t fc = U32(document, kCharacterBins), lcb = U32(document, kCharacterBins + 4);
  const uint32_t pages = lcb < 4 ? 0 : (lcb - 4) / 8;
  for (uint32_t i = 0; i < pages; ++i) {
    const size_t start = size_t{U32(table, fc + 4 * (pages + 1) + 4 * i)} * kPageSize;
    // Has to precede the copy, as a page number from the table may point beyond the stream.
    if (start + kPageSize > document.size()) Damaged();
    const Bytes page(document.begin() + static_cast<ptrdiff_t>(start),
                     document.begin() + static_cast<ptrdiff_t>(start + kPageSize));
    ReadCharacterPage(page, pieces, result.runs);
  }
  return result;
}

}  // namespace standins::document::word97
