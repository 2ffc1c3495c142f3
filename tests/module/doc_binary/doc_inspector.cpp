/*
 * Reads a document's two streams back into text, character positions and character runs. The
 * DocInspector constructor decodes the piece table once into pieces_, which Text and CpOfFc share,
 * while Runs walks the bin table and its pages anew on each call. Offsets are followed as the
 * streams give them, so the input has to be a well-formed document.
 */
#include "tests/module/doc_binary/doc_inspector.h"

#include "platform/com/storage/storage_constants.h"

namespace doc_test {

uint32_t U32(const Bytes& bytes, size_t at) {
  // The top byte is widened to unsigned first, because shifting it by 24 as an int could reach the
  // sign bit.
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t{bytes[at + 3]} << 24;
}

uint16_t U16(const Bytes& bytes, size_t at) { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); }

Bytes StreamBytes(com::IStorage& storage, const char16_t* name) {
  com::Ptr<com::IStream> stream;
  if (storage.OpenStream(name, nullptr, com::STGM_READ | com::STGM_SHARE_EXCLUSIVE, 0, stream.Out()) !=
      com::S_OK) {
    return {};
  }
  com::STATSTG stat;
  stream->Stat(&stat, com::STATFLAG_NONAME);
  Bytes bytes(stat.cbSize);
  uint32_t read = 0;
  stream->Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &read);
  return bytes;
}

std::optional<uint32_t> CharRun::Colour() const {
  std::optional<uint32_t> colour;
  for (size_t at = 0; at + 2 <= grpprl.size();) {
    const uint16_t sprm = U16(grpprl, at);
    if (sprm == 0x6870 && at + 6 <= grpprl.size()) colour = U32(grpprl, at + 2);
    // The top three bits select the operand size: 0x6870 gives 3, so four bytes and a step of six.
    // For 6, a length byte precedes the operand.
    const unsigned spra = sprm >> 13;
    static constexpr size_t kLengths[8] = {1, 1, 2, 4, 2, 2, 0, 3};
    at += 2 + (spra == 6 ? 1 + grpprl[at + 2] : kLengths[spra]);
  }
  return colour;
}

DocInspector::DocInspector(Bytes document, Bytes table)
    : document_(std::move(document)), table_(std::move(table)) {
  size_t at = Fib(0x01A2);
  while (table_[at] == 0) at += 1 + table_[at + 1];
  while (table_[at] == 1) at += 3 + U16(table_, at + 1);
  const uint32_t lcb = U32(table_, at + 1);
  // The table holds count + 1 positions of 4 bytes and count entries of 8, so 16 bytes mean one
  // piece.
  const size_t plc = at + 5, count = (lcb - 4) / 12;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t fc = U32(table_, plc + 4 * (count + 1) + 8 * i + 2);
    // A marked piece has one byte per character and stores its offset doubled, hence the halving
    // below.
    const bool compressed = (fc & 0x40000000) != 0;
    pieces_.push_back({U32(table_, plc + 4 * i), U32(table_, plc + 4 * i + 4),
                       compressed ? (fc & ~0x40000000u) / 2 : fc, compressed});
  }
}

std::u16string DocInspector::Text(uint32_t first, uint32_t end) const {
  std::u16string text;
  for (const Piece& piece : pieces_) {
    // Clips the range to the piece, so pieces outside it add nothing.
    for (uint32_t cp = std::max(first, piece.cpStart); cp < std::min(end, piece.cpEnd); ++cp) {
      const uint32_t index = cp - piece.cpStart;
      text += piece.compressed ? char16_t{document_[piece.fc + index]}
                               : static_cast<char16_t>(U16(document_, piece.fc + 2 * index));
    }
  }
  return text;
}

std::optional<uint32_t> DocInspector::CpOfFc(uint32_t fc) const {
  for (const Piece& piece : pieces_) {
    const uint32_t width = piece.compressed ? 1 : 2;
    if (fc >= piece.fc && fc < piece.fc + (piece.cpEnd - piece.cpStart) * width) {
      // The division rounds down, so both bytes of a two-byte character give the same position.
      return piece.cpStart + (fc - piece.fc) / width;
    }
  }
  return std::nullopt;
}

std::vector<CharRun> DocInspector::Runs() const {
  const uint32_t fc = Fib(0x00FA), lcb = Fib(0x00FE);
  const size_t pages = (lcb - 4) / 8;
  std::vector<CharRun> runs;
  for (size_t p = 0; p < pages; ++p) {
    const size_t page = size_t{U32(table_, fc + 4 * (pages + 1) + 4 * p)} * 512;
    const size_t count = document_[page + 511];
    for (size_t k = 0; k < count; ++k) {
      CharRun run{U32(document_, page + 4 * k), U32(document_, page + 4 * k + 4), {}};
      // The slot byte holds half the offset within the page; zero means the run has no properties.
      const size_t offset = 2 * size_t{document_[page + 4 * (count + 1) + k]};
      if (offset != 0)
        run.grpprl.assign(document_.begin() + offset + page + 1,
                          document_.begin() + offset + page + 1 + document_[page + offset]);
      runs.push_back(std::move(run));
    }
  }
  return runs;
}

uint32_t MainStoryColour(uint32_t id) {
  // Each channel has 65 values: 0, then 3 + 4k for k = 0..63.
  const auto channel = [](uint32_t index) { return index == 0 ? 0u : 3 + 4 * (index - 1); };
  // The id is read as a base-65 number with red as the lowest digit: 65 has digits 0 and 1, giving
  // (0, 3, 0).
  return channel(id % 65) | channel(id / 65 % 65) << 8 | channel(id / (65 * 65) % 65) << 16;
}

}  // namespace doc_test
