#include "module/media/bitmap_file.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

#include "platform/win/files.h"

namespace vlmx {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kMinInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;
/// Poster files larger than this are not read at all.
constexpr uint64_t kLargestFile = uint64_t{256} << 20;

uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
         uint32_t{bytes[at + 3]} << 24;
}

uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

struct InfoHeader {
  uint32_t size = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t planes = 0;
  uint16_t bitsPerPixel = 0;
  uint32_t compression = 0;
  uint32_t coloursUsed = 0;
};

constexpr uint32_t kColoursUsedAt = 32;
constexpr size_t kColourEntryBytes = 4;

std::optional<InfoHeader> ReadInfoHeader(std::span<const uint8_t> file) {
  if (file.size() < kFileHeaderSize + kMinInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
    return std::nullopt;
  if (ReadU32(file, kFileHeaderSize) < kMinInfoHeaderSize) return std::nullopt;
  InfoHeader header;
  header.size = ReadU32(file, kFileHeaderSize);
  header.width = static_cast<int32_t>(ReadU32(file, kFileHeaderSize + 4));
  header.height = static_cast<int32_t>(ReadU32(file, kFileHeaderSize + 8));
  header.planes = ReadU16(file, kFileHeaderSize + 12);
  header.bitsPerPixel = ReadU16(file, kFileHeaderSize + 14);
  header.compression = ReadU32(file, kFileHeaderSize + 16);
  header.coloursUsed = ReadU32(file, kFileHeaderSize + kColoursUsedAt);
  return header;
}

bool IsSupported(const InfoHeader& header) {
  if (header.planes != 1 || header.width <= 0) return false;
  if (header.height == 0 || header.height == std::numeric_limits<int32_t>::min()) return false;
  switch (header.bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 24:
      return header.compression == kUncompressed;
    case 16:
    case 32:
      return header.compression == kUncompressed || header.compression == kBitFields;
    default:
      return false;
  }
}

/// The colour table after the info header of a bitmap of 1, 4 or 8 bits per pixel: as many
/// entries as the header says are used (all 2^n when it says 0), as far as the file holds them.
std::vector<uint32_t> ReadColourTable(std::span<const uint8_t> file, const InfoHeader& header) {
  if (header.bitsPerPixel > 8) return {};
  const uint32_t most = uint32_t{1} << header.bitsPerPixel;
  const uint32_t count = header.coloursUsed == 0 || header.coloursUsed > most ? most : header.coloursUsed;
  const uint64_t start = uint64_t{kFileHeaderSize} + header.size;
  std::vector<uint32_t> colours;
  for (uint32_t i = 0; i < count && start + (i + 1) * kColourEntryBytes <= file.size(); ++i)
    colours.push_back(ReadU32(file, static_cast<size_t>(start + i * kColourEntryBytes)) & 0x00FFFFFF);
  return colours;
}

}  // namespace

LoadedBitmap::LoadedBitmap(DibSection layout, std::vector<uint8_t> bits, std::vector<uint32_t> colours)
    : bits_(std::move(bits)), colours_(std::move(colours)), section_(layout) {
  section_.bits = bits_;
  section_.colours = colours_;
}

LoadedBitmap::LoadedBitmap(LoadedBitmap&& other) noexcept
    : bits_(std::move(other.bits_)), colours_(std::move(other.colours_)), section_(other.section_) {
  section_.bits = bits_;
  section_.colours = colours_;
}

std::optional<LoadedBitmap> ReadBitmapFile(std::span<const uint8_t> file) {
  const std::optional<InfoHeader> header = ReadInfoHeader(file);
  if (!header || !IsSupported(*header)) return std::nullopt;
  const uint64_t bytesPerRow =
      ((uint64_t{static_cast<uint32_t>(header->width)} * header->bitsPerPixel + 31) / 32) * 4;
  const uint64_t rows = header->height < 0 ? uint64_t(-int64_t{header->height}) : uint64_t(header->height);
  const uint64_t offset = ReadU32(file, 10);
  if (bytesPerRow > uint64_t(std::numeric_limits<int32_t>::max()) || offset > file.size())
    return std::nullopt;
  if (rows > (file.size() - offset) / bytesPerRow) return std::nullopt;
  DibSection layout;
  layout.width = header->width;
  layout.height = static_cast<int32_t>(rows);
  layout.bytesPerRow = static_cast<int32_t>(bytesPerRow);
  layout.bitsPerPixel = header->bitsPerPixel;
  layout.bottomUp = header->height > 0;
  const auto first = file.begin() + static_cast<std::ptrdiff_t>(offset);
  return LoadedBitmap(layout,
                      std::vector<uint8_t>(first, first + static_cast<std::ptrdiff_t>(rows * bytesPerRow)),
                      ReadColourTable(file, *header));
}

std::optional<LoadedBitmap> LoadBitmapFile(std::u16string_view path) {
  const std::optional<uint64_t> size = win::GetFileSizeOf(path);
  if (!size || *size > kLargestFile) return std::nullopt;
  const std::unique_ptr<FILE, int (*)(FILE*)> file(win::_wfopen(path, u"rb"), &std::fclose);
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(*size));
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
  return ReadBitmapFile(bytes);
}

}  // namespace vlmx
