/*
 * Builds three tiny pictures byte by byte in memory, so tests need no picture files on disk. The
 * two metafiles are assembled from little-endian integers: their records come first, because the
 * headers put in front of them state sizes taken from the finished records. The GIF is encoded by
 * giflib, which hands its output to a callback that collects it in a string.
 */
#include "picture_files.h"

#include <gif_lib.h>

#include <cstdint>
#include <initializer_list>

namespace engine_test {
namespace {

constexpr uint32_t kRed = 0x0000FF, kBlue = 0xFF0000;  // COLORREF: red in the low byte

void Append16(std::string& bytes, uint16_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8);
}

void Append32(std::string& bytes, uint32_t value) {
  Append16(bytes, static_cast<uint16_t>(value & 0xFFFF));
  Append16(bytes, static_cast<uint16_t>(value >> 16));
}

void AppendAll32(std::string& bytes, std::initializer_list<uint32_t> values) {
  for (const uint32_t value : values) Append32(bytes, value);
}

// giflib takes a return value other than `count` as a failed write.
int WriteToString(GifFileType* gif, const GifByteType* bytes, int count) {
  static_cast<std::string*>(gif->UserData)
      ->append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(count));
  return count;
}

}  // namespace

std::string TwoHalvesEmf() {
  constexpr uint32_t kHeader = 1, kCreateBrush = 39, kSelectObject = 37, kRectangle = 43, kEof = 14;
  constexpr uint32_t kNullPen = 0x80000008;
  std::string records;
  AppendAll32(records, {kCreateBrush, 24, 1, 0, kRed, 0, kCreateBrush, 24, 2, 0, kBlue, 0});
  // The high bit of the pen marks a stock object, so it needs no creation and no handle.
  AppendAll32(records, {kSelectObject, 12, kNullPen, kSelectObject, 12, 1, kRectangle, 24, 0, 0, 50, 50});
  AppendAll32(records, {kSelectObject, 12, 2, kRectangle, 24, 50, 0, 100, 50, kEof, 20, 0, 16, 20});
  constexpr uint32_t kHeaderSize = 108, kRecords = 9;
  std::string emf;
  AppendAll32(emf, {kHeader, kHeaderSize, 0, 0, 99, 49, 0, 0, 2646, 1323, 0x464D4520, 0x10000});
  // The file size is 108 + 152 = 260 bytes, and the nine records include the header itself.
  AppendAll32(emf, {static_cast<uint32_t>(kHeaderSize + records.size()), kRecords});
  Append16(emf, 3);  // handles, the first one reserved
  Append16(emf, 0);
  AppendAll32(emf, {0, 0, 0, 1024, 768, 271, 203, 0, 0, 0, 271000, 203000});
  return emf + records;
}

std::string TwoHalvesWmf() {
  std::string records;
  const auto record = [&](uint16_t function, std::initializer_list<uint16_t> parameters) {
    // Sizes count 16-bit words: two for the size, one for the function, then the parameters.
    Append32(records, static_cast<uint32_t>(3 + parameters.size()));
    Append16(records, function);
    for (const uint16_t parameter : parameters) Append16(records, parameter);
  };
  constexpr uint16_t kWindowOrigin = 0x020B, kWindowExtent = 0x020C, kCreateBrush = 0x02FC;
  constexpr uint16_t kCreatePen = 0x02FA, kSelectObject = 0x012D, kRectangle = 0x041B, kDeleteObject = 0x01F0;
  constexpr uint16_t kNullPenStyle = 5;
  record(kWindowOrigin, {0, 0});
  // Parameters run in reverse, y before x; a rectangle is bottom, right, top, left.
  record(kWindowExtent, {50, 100});
  record(kCreatePen, {kNullPenStyle, 0, 0, 0, 0});
  record(kSelectObject, {0});
  record(kCreateBrush, {0, kRed & 0xFFFF, kRed >> 16, 0});
  record(kSelectObject, {1});
  record(kRectangle, {50, 50, 0, 0});
  // Deleting the red brush frees slot 1, which the blue brush then takes, so two object slots are
  // enough.
  record(kDeleteObject, {1});
  record(kCreateBrush, {0, kBlue & 0xFFFF, kBlue >> 16, 0});
  record(kSelectObject, {1});
  record(kRectangle, {50, 100, 0, 50});
  record(0, {});
  std::string placeable;
  Append32(placeable, 0x9AC6CDD7);
  for (const uint16_t word : {0, 0, 0, 100, 50, 96}) Append16(placeable, word);
  Append32(placeable, 0);
  // The checksum is the XOR of the ten words before it.
  uint16_t checksum = 0;
  for (size_t at = 0; at < placeable.size(); at += 2)
    checksum ^= static_cast<uint16_t>(static_cast<uint8_t>(placeable[at]) |
                                      static_cast<uint8_t>(placeable[at + 1]) << 8);
  Append16(placeable, checksum);
  std::string header;
  for (const uint16_t word : {1, 9, 0x0300}) Append16(header, word);
  Append32(header, static_cast<uint32_t>((18 + records.size()) / 2));
  Append16(header, 2);
  // The largest record is the pen's, 3 + 5 = 8 words; a longer record would have to raise this.
  Append32(header, 8);
  Append16(header, 0);
  return placeable + header + records;
}

std::string TwoHalvesGif() {
  std::string bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, &WriteToString, &error);
  const GifColorType colours[] = {{255, 0, 0}, {0, 0, 255}};
  ColorMapObject* map = GifMakeMapObject(2, colours);
  EGifPutScreenDesc(gif, 4, 2, 1, 0, map);
  EGifPutImageDesc(gif, 0, 0, 4, 2, false, nullptr);
  GifPixelType row[] = {0, 0, 1, 1};
  for (int line = 0; line < 2; ++line) EGifPutLine(gif, row, 4);
  // Closing writes the trailer, so `bytes` is complete only after this call.
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return bytes;
}

}  // namespace engine_test
