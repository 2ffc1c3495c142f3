/*
 * Scans for local header signatures, reads each entry's sizes from its header or from the
 * descriptor behind its data, and appends a new central directory and end record. The output
 * begins with the input's own bytes, unmoved, so the offsets found while scanning stay valid in
 * it. After each entry the scan resumes at that entry's end, so signatures inside its data are not
 * taken for entries. Nothing is inflated or compared with its CRC here.
 */
#include "standins/document/package/zip_recovery.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "standins/document/package/limits.h"

namespace standins::document {
namespace {

constexpr std::string_view kLocalHeader = "PK\x03\x04";
constexpr std::string_view kCentralHeader = "PK\x01\x02";
constexpr std::string_view kDataDescriptor = "PK\x07\x08";
constexpr size_t kLocalHeaderSize = 30;
constexpr uint16_t kHasDataDescriptor = 0x0008;
constexpr size_t kDescriptorSize = 16;  // signature, CRC, compressed and inflated sizes

uint16_t Read16(std::string_view bytes, size_t at) {
  // Zip numbers are little-endian: bytes 34 12 read as 0x1234. The casts matter where char is
  // signed, as a byte of 0x80 or more would otherwise extend its sign over the high byte.
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

uint32_t Read32(std::string_view bytes, size_t at) {
  return static_cast<uint32_t>(Read16(bytes, at)) | static_cast<uint32_t>(Read16(bytes, at + 2)) << 16;
}

void Put16(std::string& out, uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

/// One entry as its local header (and data descriptor) describe it.
struct Entry {
  size_t offset = 0;
  uint16_t version = 0, flags = 0, method = 0, time = 0, date = 0;
  uint32_t crc = 0, compressed = 0, inflated = 0;
  std::string name;
  size_t end = 0;  ///< just after the entry's data (and descriptor)
};

size_t NextHeader(std::string_view bytes, size_t from) {
  const size_t local = bytes.find(kLocalHeader, from);
  const size_t central = bytes.find(kCentralHeader, from);
  // A failed find gives npos, the largest size_t, so the minimum falls back to the end of the
  // bytes.
  return std::min({local, central, bytes.size()});
}

/// Sizes from the data descriptor that follows data of unknown length.
void ReadDescriptor(std::string_view bytes, size_t dataStart, Entry& entry) {
  const size_t next = NextHeader(bytes, dataStart);
  const size_t descriptor = bytes.find(kDataDescriptor, dataStart);
  // A descriptor found beyond the next header belongs to a later entry and must not be used for
  // this one.
  if (descriptor != std::string_view::npos && descriptor + kDescriptorSize <= bytes.size() &&
      descriptor < next) {
    entry.crc = Read32(bytes, descriptor + 4);
    entry.compressed = Read32(bytes, descriptor + 8);
    entry.inflated = Read32(bytes, descriptor + 12);
    entry.end = descriptor + kDescriptorSize;
    return;
  }
  // Without such a descriptor the data is taken to run up to the next header: data from 100 with a
  // header at 400 gives 300 compressed bytes.
  entry.compressed = static_cast<uint32_t>(next - dataStart);
  entry.end = next;
}

std::optional<Entry> ReadEntry(std::string_view bytes, size_t at) {
  // This check covers the fixed fields read below; the name and extra field are checked once their
  // lengths are known.
  if (at + kLocalHeaderSize > bytes.size()) return std::nullopt;
  Entry entry;
  entry.offset = at;
  entry.version = Read16(bytes, at + 4);
  entry.flags = Read16(bytes, at + 6);
  entry.method = Read16(bytes, at + 8);
  entry.time = Read16(bytes, at + 10);
  entry.date = Read16(bytes, at + 12);
  entry.crc = Read32(bytes, at + 14);
  entry.compressed = Read32(bytes, at + 18);
  entry.inflated = Read32(bytes, at + 22);
  const size_t nameLength = Read16(bytes, at + 26), extraLength = Read16(bytes, at + 28);
  // A header at 100 with an 8-byte name and 4 extra bytes has its data at 100 + 30 + 8 + 4 = 142.
  const size_t dataStart = at + kLocalHeaderSize + nameLength + extraLength;
  if (dataStart > bytes.size() || nameLength == 0) return std::nullopt;
  entry.name = bytes.substr(at + kLocalHeaderSize, nameLength);
  if (entry.flags & kHasDataDescriptor) {
    ReadDescriptor(bytes, dataStart, entry);
  } else {
    entry.end = dataStart + entry.compressed;
  }
  if (entry.end > bytes.size()) return std::nullopt;  // cut short: its data is not all there
  return entry;
}

void WriteCentralHeader(std::string& out, const Entry& entry) {
  out += kCentralHeader;
  // The directory wants the version made by and the version needed; the local header has only the
  // second, which serves for both.
  Put16(out, entry.version);
  Put16(out, entry.version);
  Put16(out, entry.flags);
  Put16(out, entry.method);
  Put16(out, entry.time);
  Put16(out, entry.date);
  Put32(out, entry.crc);
  Put32(out, entry.compressed);
  Put32(out, entry.inflated);
  Put16(out, static_cast<uint32_t>(entry.name.size()));
  Put16(out, 0);  // extra field
  Put16(out, 0);  // comment
  Put16(out, 0);  // disk
  Put16(out, 0);  // internal attributes
  Put32(out, 0);  // external attributes
  Put32(out, static_cast<uint32_t>(entry.offset));
  out += entry.name;
}

}  // namespace

std::optional<std::string> RebuildCentralDirectory(std::string_view bytes) {
  std::vector<Entry> entries;
  std::set<std::string> names;
  size_t end = 0;
  for (size_t at = bytes.find(kLocalHeader); at != std::string_view::npos && at < bytes.size();
       at = bytes.find(kLocalHeader, at + 1)) {
    const std::optional<Entry> entry = ReadEntry(bytes, at);
    // A rejected header moves the scan on by one byte only, so an entry lying inside its supposed
    // data can still be found.
    if (!entry) continue;
    // The first entry of a name is listed; a later one is left out of the directory, though its
    // bytes still extend the kept part.
    if (names.insert(entry->name).second) entries.push_back(*entry);
    end = std::max(end, entry->end);
    if (entries.size() > static_cast<size_t>(limits::kEntries)) return std::nullopt;
    // The loop searches from at + 1, hence the - 1: an entry ending at 500 resumes the search at
    // 500 exactly. The maximum keeps the scan from going backwards.
    at = std::max(at, entry->end - 1);
  }
  // Offsets and sizes are 32-bit fields in this format, so larger input cannot be described.
  if (entries.empty() || bytes.size() > UINT32_MAX) return std::nullopt;
  // Whatever follows the last entry, such as the remains of an old directory, is cut off.
  std::string out(bytes.substr(0, end));
  const size_t directory = out.size();
  for (const Entry& entry : entries) WriteCentralHeader(out, entry);
  const size_t directorySize = out.size() - directory;
  out += "PK\x05\x06";
  Put16(out, 0);
  Put16(out, 0);
  // The entry count is written twice: for this disk and for the whole archive.
  Put16(out, static_cast<uint32_t>(entries.size()));
  Put16(out, static_cast<uint32_t>(entries.size()));
  Put32(out, static_cast<uint32_t>(directorySize));
  Put32(out, static_cast<uint32_t>(directory));
  Put16(out, 0);
  return out;
}

}  // namespace standins::document
