/*
 * Keeps one entry per object number and writes them out in either of the two PDF forms. Places are
 * set in any order while objects are written; afterwards ClassicTable, or StreamWidths followed by
 * PredictedStreamRows, reads them through At, which supplies the entries that were never set.
 */
#include "standins/pdflib/documents/cross_reference.h"

#include <algorithm>
#include <cstdio>

namespace standins::pdflib {
namespace {

/// Object 0 heads the list of free objects with the highest generation.
constexpr uint32_t kFreeListGeneration = 65535;
/// A classic entry is exactly 20 bytes, its end-of-line included.
constexpr size_t kClassicEntryBytes = 20;
constexpr int kBitsPerByte = 8;
/// The PNG filter type that predicts each byte from the one above it.
constexpr unsigned char kPngUpFilter = 2;

// The fewest bytes that hold `value`: 1 for 0 through 255, 2 for 256, and at most 8, so that the
// shift stays below 64 bits.
int BytesFor(uint64_t value) {
  int bytes = 1;
  while (bytes < 8 && (value >> (bytes * kBitsPerByte)) != 0) ++bytes;
  return bytes;
}

// Width 3 turns 0x1234 into 00 12 34; bytes of a value above the width are dropped.
void AppendBigEndian(std::string& out, uint64_t value, int width) {
  for (int shift = (width - 1) * kBitsPerByte; shift >= 0; shift -= kBitsPerByte)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

}  // namespace

CrossReference::Entry& CrossReference::Slot(uint32_t number) {
  // Numbers skipped over become free entries. Growing moves the entries, so a returned reference
  // holds only until the next call.
  if (number >= entries_.size()) entries_.resize(number + 1);
  return entries_[number];
}

CrossReference::Entry CrossReference::At(uint32_t number) const {
  if (number == 0) return {Type::kFree, 0, kFreeListGeneration};
  return number < entries_.size() ? entries_[number] : Entry{};
}

void CrossReference::SetOffset(uint32_t number, uint64_t offset) {
  Slot(number) = {Type::kAtOffset, offset, 0};
}

void CrossReference::SetInObjectStream(uint32_t number, uint32_t stream, uint32_t index) {
  Slot(number) = {Type::kInObjectStream, stream, index};
}

std::string CrossReference::ClassicTable(uint32_t size) const {
  std::string table = "xref\n0 " + std::to_string(size) + "\n";
  table.reserve(table.size() + size * kClassicEntryBytes);
  for (uint32_t number = 0; number < size; ++number) {
    const Entry entry = At(number);
    char line[kClassicEntryBytes + 1];
    // 10 digits, a space, 5 digits, a space, the letter, a space and a newline make the 20 bytes:
    // offset 1234 gives "0000001234 00000 n".
    std::snprintf(line, sizeof line, "%010llu %05u %c \n", static_cast<unsigned long long>(entry.place),
                  static_cast<unsigned>(entry.index), entry.type == Type::kAtOffset ? 'n' : 'f');
    table.append(line, kClassicEntryBytes);
  }
  return table;
}

CrossReference::Widths CrossReference::StreamWidths() const {
  uint64_t largestPlace = 0;
  // Object 0 is not taken from entries_, so its generation is counted here; the index field thus
  // gets at least 2 bytes.
  uint32_t largestIndex = kFreeListGeneration;
  for (const Entry& entry : entries_) {
    largestPlace = std::max(largestPlace, entry.place);
    largestIndex = std::max(largestIndex, entry.index);
  }
  return {1, BytesFor(largestPlace), BytesFor(largestIndex)};
}

// `widths` must fit the largest entry, as those of StreamWidths do. With widths 1, 2, 2, offset
// 0x0100 after offset 0x0010 gives 02, then 00 01 F0 00 00: the filter byte and the differences
// modulo 256.
std::string CrossReference::PredictedStreamRows(uint32_t size, const Widths& widths) const {
  const auto columns = static_cast<size_t>(widths.type + widths.place + widths.index);
  std::string rows;
  rows.reserve(static_cast<size_t>(size) * (columns + 1));
  // The first row has none above it, and PNG prediction takes zeros there.
  std::string previous(columns, '\0');
  std::string row;
  for (uint32_t number = 0; number < size; ++number) {
    const Entry entry = At(number);
    row.clear();
    AppendBigEndian(row, static_cast<uint64_t>(entry.type), widths.type);
    AppendBigEndian(row, entry.place, widths.place);
    AppendBigEndian(row, entry.index, widths.index);
    rows.push_back(static_cast<char>(kPngUpFilter));
    for (size_t column = 0; column < columns; ++column)
      rows.push_back(static_cast<char>(static_cast<unsigned char>(row[column]) -
                                       static_cast<unsigned char>(previous[column])));
    previous.swap(row);
  }
  return rows;
}

}  // namespace standins::pdflib
