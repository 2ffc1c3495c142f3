#include "module/media/bitmap_writer.h"

#include <algorithm>
#include <cstdio>
#include <string>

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

std::string BmpFile(const DibSection& section) {
  const std::string rows = PixelRows(section);
  std::string file = "BM";
  PutLittle(file, kFileHeaderSize + kInfoHeaderSize + rows.size(), 4);
  PutLittle(file, 0, 4);
  PutLittle(file, kFileHeaderSize + kInfoHeaderSize, 4);
  PutLittle(file, kInfoHeaderSize, 4);
  PutLittle(file, static_cast<uint32_t>(section.width), 4);
  PutLittle(file, static_cast<uint32_t>(section.height), 4);
  PutLittle(file, 1, 2);
  PutLittle(file, static_cast<uint16_t>(section.bitsPerPixel), 2);
  PutLittle(file, 0, 4);  // uncompressed
  PutLittle(file, rows.size(), 4);
  PutLittle(file, 0, 16);  // resolutions, colours used and important
  return file + rows;
}

bool Describes(const DibSection& section) {
  if (section.width <= 0 || section.height <= 0) return false;
  if (section.bitsPerPixel != 24 && section.bitsPerPixel != 32) return false;
  const uint64_t rowBytes = static_cast<uint64_t>(section.width) * (section.bitsPerPixel / 8);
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
