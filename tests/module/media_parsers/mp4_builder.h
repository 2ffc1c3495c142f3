// Builds small ISO base media files box by box, for the MP4 walk's tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace mp4_builder {

// Big-endian, as ISO boxes need. The parameter is wider than the result: the casts keep only the
// low 16 bits, so 0x12345 would come out as the bytes 23 45.
inline std::string U16(uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
inline std::string U32(uint32_t v) { return U16(v >> 16) + U16(v & 0xFFFF); }
inline std::string U64(uint64_t v) {
  return U32(static_cast<uint32_t>(v >> 32)) + U32(static_cast<uint32_t>(v));
}
inline std::string Zeros(size_t n) { return std::string(n, '\0'); }

inline std::string Join(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& part : parts) out += part;
  return out;
}

// The size word counts its own four bytes and the type's, so type must be exactly four characters.
// Box("free", "") is 8 bytes long and says 8.
inline std::string Box(const std::string& type, const std::string& payload) {
  return U32(static_cast<uint32_t>(8 + payload.size())) + type + payload;
}

// The version byte and three zero flag bytes count as payload, which makes the smallest full box
// 12 bytes.
inline std::string FullBox(const std::string& type, uint8_t version, const std::string& payload) {
  return Box(type, std::string(1, static_cast<char>(version)) + Zeros(3) + payload);
}

// Version 0 layout with 32-bit times. The default timescale of 1000 with a duration of 5000 units
// gives five seconds.
inline std::string MovieHeader(uint32_t timescale = 1000) {
  return FullBox("mvhd", 0, Zeros(8) + U32(timescale) + U32(5000) + Zeros(80));
}

inline std::string TrackHeader() { return FullBox("tkhd", 0, Zeros(20 + 16 + 36 + 8)); }

inline std::string MediaHeader(uint32_t duration = 5000) {
  return FullBox("mdhd", 0, Zeros(8) + U32(1000) + U32(duration) + Zeros(4));
}

// The braces build the string from a list of characters, so the zero byte inside is kept. 0xE1
// announces one sequence parameter set, and U16(0) gives it a length of zero.
inline std::string AvcConfiguration(uint8_t version = 1) {
  return Box("avcC", std::string{static_cast<char>(version), 0x42, 0x00, 0x1E} + "\xFF\xE1" + U16(0));
}

/// A visual sample entry; the checks the walk makes are the reserved word, the frame count and
/// the pre-defined value.
inline std::string VideoEntry(const std::string& type, const std::string& boxes, uint16_t frameCount = 1,
                              uint32_t reserved = 0) {
  // The fixed fields add up to 78 bytes before the child boxes. Child boxes are found by that
  // offset, so a changed field width would shift the configuration box.
  return Box(type, Join({Zeros(6), U16(1), Zeros(16), U16(320), U16(240), U32(0x00480000), U32(0x00480000),
                         U32(reserved), U16(frameCount), Zeros(32), U16(0x18), U16(0xFFFF), boxes}));
}

inline std::string AudioEntry(const std::string& boxes) {
  return Box("mp4a",
             Join({Zeros(6), U16(1), U16(0), Zeros(6), U16(2), U16(16), Zeros(4), U32(44100u << 16), boxes}));
}

inline std::string AudioDescriptor() {
  // ES descriptor, decoder configuration (13 bytes), decoder-specific (AAC LC, 44.1 kHz).
  const std::string specific = std::string{0x05, 0x02, 0x12, 0x10};
  // The length 0x11 is 17: 13 bytes of configuration (0x40, 0x15 and 11 zeros) plus the 4 bytes of
  // the specific descriptor.
  const std::string config = std::string{0x04, 0x11, 0x40, 0x15} + Zeros(11) + specific;
  // Three bytes precede the configuration, so the length is 3 + 19 = 22. It is written as one
  // byte, which holds lengths up to 127 in this encoding.
  const std::string es = std::string{0x03, static_cast<char>(3 + config.size()), 0x00, 0x01, 0x00} + config;
  return FullBox("esds", 0, es);
}

inline std::string SampleDescriptions(std::initializer_list<std::string> entries) {
  std::string body;
  for (const std::string& entry : entries) body += entry;
  return FullBox("stsd", 0, U32(static_cast<uint32_t>(entries.size())) + body);
}

inline std::string Table(const std::string& type, uint32_t count, size_t entrySize) {
  return FullBox(type, 0, U32(count) + Zeros(count * entrySize));
}

// A fixed size other than zero applies to all samples, so no per-sample sizes follow. With zero,
// count sizes of four bytes are written, all zero here.
inline std::string SampleSizes(uint32_t fixedSize, uint32_t count) {
  return FullBox("stsz", 0,
                 U32(fixedSize) + U32(count) + (fixedSize == 0 ? Zeros(count * 4) : std::string()));
}

// Describes one sample in one chunk. Whatever is passed as extra lands after the complete set of
// tables, so passing a table of a kind already here makes a duplicate.
inline std::string SampleTable(const std::string& descriptions, const std::string& extra = "") {
  return Box("stbl",
             Join({descriptions, Table("stts", 1, 8), FullBox("stsc", 0, U32(1) + U32(1) + U32(1) + U32(1)),
                   SampleSizes(0, 1), Table("stco", 1, 4), extra}));
}

inline std::string Track(const std::string& sampleTable, const std::string& mediaHeader = MediaHeader()) {
  return Box("trak", TrackHeader() + Box("mdia", mediaHeader + Box("minf", sampleTable)));
}

inline std::string VideoTrack() {
  return Track(SampleTable(SampleDescriptions({VideoEntry("avc1", AvcConfiguration())})));
}

inline std::string AudioTrack() {
  return Track(SampleTable(SampleDescriptions({AudioEntry(AudioDescriptor())})));
}

inline std::string FileType() { return Box("ftyp", "isom" + U32(512) + "isomavc1"); }

// The movie header is already included. Children that bring another one produce a movie with two.
inline std::string Movie(const std::string& children) { return Box("moov", MovieHeader() + children); }

inline std::string MediaData() { return Box("mdat", std::string(64, 'x')); }

inline std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace mp4_builder
