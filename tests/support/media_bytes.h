// Bytes that the media tests put into documents and look for in PDFs: a small playable clip, and
// bytes as lower-case hexadecimal, as Python's bytes.hex() prints them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace test_support {

namespace media_detail {

inline std::string U16(uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
inline std::string U32(uint32_t v) { return U16(v >> 16) + U16(v & 0xFFFF); }
inline std::string Zeros(size_t n) { return std::string(n, '\0'); }
inline std::string Box(const std::string& type, const std::string& payload) {
  return U32(static_cast<uint32_t>(8 + payload.size())) + type + payload;
}
inline std::string FullBox(const std::string& type, const std::string& payload) {
  return Box(type, Zeros(4) + payload);
}

}  // namespace media_detail

/// A tiny ISO base media file with one H.264 track whose AVC configuration has version 1: it
/// plays without transcoding.
inline std::string PlayableMp4() {
  using namespace media_detail;
  const std::string avcC = Box("avcC", std::string{0x01, 0x42, 0x00, 0x1E} + "\xFF\xE1" + U16(0));
  const std::string avc1 =
      Box("avc1", Zeros(6) + U16(1) + Zeros(16) + U16(320) + U16(240) + U32(0x00480000) + U32(0x00480000) +
                      U32(0) + U16(1) + Zeros(32) + U16(0x18) + U16(0xFFFF) + avcC);
  const std::string table =
      Box("stbl", FullBox("stsd", U32(1) + avc1) + FullBox("stts", U32(1) + Zeros(8)) +
                      FullBox("stsc", U32(1) + U32(1) + U32(1) + U32(1)) +
                      FullBox("stsz", U32(0) + U32(1) + Zeros(4)) + FullBox("stco", U32(1) + Zeros(4)));
  const std::string track =
      Box("trak",
          FullBox("tkhd", Zeros(80)) +
              Box("mdia", FullBox("mdhd", Zeros(8) + U32(1000) + U32(5000) + Zeros(4)) + Box("minf", table)));
  const std::string movie =
      Box("moov", FullBox("mvhd", Zeros(8) + U32(1000) + U32(5000) + Zeros(80)) + track);
  return Box("ftyp", "isom" + U32(512) + "isomavc1") + movie + Box("mdat", std::string(64, 'x'));
}

/// The bytes as lower-case hexadecimal.
inline std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex += kDigits[static_cast<unsigned char>(c) >> 4];
    hex += kDigits[static_cast<unsigned char>(c) & 0x0F];
  }
  return hex;
}

}  // namespace test_support
