#include "module/media/bitmap_writer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/win/bitmaps.h"
#include "platform/win/files.h"

namespace vlmx {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

/// Writes `bytes` bytes of `value`, lowest first; bytes past the value's eight are zero.
void PutLittle(std::string& out, uint64_t value, int bytes) {
  constexpr int kValueBytes = 8;
  for (int i = 0; i < bytes; ++i)
    out.push_back(i < kValueBytes ? static_cast<char>((value >> (8 * i)) & 0xFF) : '\0');
}

/// Rows padded to 32 bits, bottom row first as the file stores them.
std::string PixelRows(const DibSection& section) {
  const size_t rowBytes =
      ((static_cast<size_t>(section.width) * section.bitsPerPixel + 31) & ~size_t{31}) / 8;
  std::string rows;
  rows.reserve(rowBytes * static_cast<size_t>(section.height));
  for (int32_t file = 0; file < section.height; ++file) {
    const int32_t stored = section.bottomUp ? file : section.height - 1 - file;
    const auto* row =
        section.bits.data() + static_cast<size_t>(stored) * static_cast<size_t>(section.bytesPerRow);
    rows.append(reinterpret_cast<const char*>(row),
                std::min(rowBytes, static_cast<size_t>(section.bytesPerRow)));
    rows.resize(rowBytes * static_cast<size_t>(file + 1), '\0');
  }
  return rows;
}

/// Colours used: 2^n for the indexed depths, whose table follows the info header; none above.
uint32_t ColoursUsed(const DibSection& section) {
  return win::IsIndexedDepth(section.bitsPerPixel) ? uint32_t{1} << section.bitsPerPixel : 0;
}

/// The table's entries as blue, green, red and a zero byte; entries the bitmap lacks are black.
std::string ColourTable(const DibSection& section) {
  std::string table;
  for (uint32_t i = 0; i < ColoursUsed(section); ++i)
    PutLittle(table, i < section.colours.size() ? section.colours[i] & 0x00FFFFFF : 0, 4);
  return table;
}

std::string BmpFile(const DibSection& section) {
  const std::string rows = PixelRows(section);
  const std::string table = ColourTable(section);
  const uint64_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + table.size();
  std::string file = "BM";
  PutLittle(file, pixelOffset + rows.size(), 4);
  PutLittle(file, 0, 4);
  PutLittle(file, pixelOffset, 4);
  PutLittle(file, kInfoHeaderSize, 4);
  PutLittle(file, static_cast<uint32_t>(section.width), 4);
  PutLittle(file, static_cast<uint32_t>(section.height), 4);
  PutLittle(file, 1, 2);
  PutLittle(file, static_cast<uint16_t>(section.bitsPerPixel), 2);
  PutLittle(file, 0, 4);  // uncompressed
  PutLittle(file, rows.size(), 4);
  PutLittle(file, 0, 8);  // resolutions
  PutLittle(file, ColoursUsed(section), 4);
  PutLittle(file, 0, 4);  // important colours
  return file + table + rows;
}

bool Describes(const DibSection& section) {
  if (section.width <= 0 || section.height <= 0 || !win::IsDibDepth(section.bitsPerPixel)) return false;
  const uint64_t rowBytes = (static_cast<uint64_t>(section.width) * section.bitsPerPixel + 7) / 8;
  return section.bytesPerRow >= 0 && rowBytes <= static_cast<uint64_t>(section.bytesPerRow) &&
         section.bits.size() >=
             static_cast<uint64_t>(section.bytesPerRow) * static_cast<uint64_t>(section.height);
}

}  // namespace

bool SaveBitmapAsBmp(std::u16string_view path, BitmapHandle bitmap) {
  const std::optional<DibSection> section = DescribeBitmap(bitmap);
  if (!section || !Describes(*section)) return false;
  const std::string bytes = BmpFile(*section);
  FILE* file = win::_wfopen(path, u"wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace vlmx
