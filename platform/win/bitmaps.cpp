#include "platform/win/bitmaps.h"

#include <map>
#include <mutex>

namespace win {
namespace {

struct BitmapTable {
  std::mutex lock;
  std::map<HBITMAP, DibBits> bitmaps;
  HBITMAP next = 0x2000;
};

BitmapTable& Table() {
  static BitmapTable table;
  return table;
}

bool Describes(const DibBits& bits) {
  if (bits.width <= 0 || bits.height <= 0 || !IsDibDepth(bits.bitsPerPixel)) return false;
  const bool table = IsIndexedDepth(bits.bitsPerPixel);
  if (table ? bits.colours.empty() || bits.colours.size() > (size_t{1} << bits.bitsPerPixel)
            : !bits.colours.empty())
    return false;
  const int64_t rowBytes = (int64_t{bits.width} * bits.bitsPerPixel + 7) / 8;
  return bits.bytesPerRow >= rowBytes && bits.bytesPerRow % 4 == 0 &&
         static_cast<int64_t>(bits.rows.size()) == int64_t{bits.bytesPerRow} * bits.height;
}

}  // namespace

bool IsIndexedDepth(int32_t bitsPerPixel) {
  return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8;
}

bool IsDibDepth(int32_t bitsPerPixel) {
  return IsIndexedDepth(bitsPerPixel) || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
}

HBITMAP CreateDibSection(DibBits bits) {
  if (!Describes(bits)) return 0;
  BitmapTable& table = Table();
  const std::lock_guard<std::mutex> hold(table.lock);
  const HBITMAP handle = table.next++;
  table.bitmaps.emplace(handle, std::move(bits));
  return handle;
}

std::optional<DibBits> GetDibBits(HBITMAP bitmap) {
  BitmapTable& table = Table();
  const std::lock_guard<std::mutex> hold(table.lock);
  const auto found = table.bitmaps.find(bitmap);
  if (found == table.bitmaps.end()) return std::nullopt;
  return found->second;
}

bool DeleteObject(HBITMAP bitmap) {
  BitmapTable& table = Table();
  const std::lock_guard<std::mutex> hold(table.lock);
  return table.bitmaps.erase(bitmap) != 0;
}

}  // namespace win
