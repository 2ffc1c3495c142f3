#include "module/media/bitmap_handles.h"

#include <map>

#include "platform/win/bitmaps.h"

namespace vlmx {

namespace {

/// The platform's own bitmaps; a described bitmap's bits stay here until it is deleted.
class PlatformBitmaps final : public IBitmapHandles {
 public:
  std::optional<DibSection> Describe(BitmapHandle handle) override {
    std::optional<win::DibBits> bits = win::GetDibBits(handle);
    if (!bits) return std::nullopt;
    const win::DibBits& kept = described_[handle] = std::move(*bits);
    return DibSection{kept.width,    kept.height, kept.bytesPerRow, kept.bitsPerPixel,
                      kept.bottomUp, kept.rows,   kept.colours};
  }
  void Delete(BitmapHandle handle) override {
    described_.erase(handle);
    win::DeleteObject(handle);
  }

 private:
  std::map<BitmapHandle, win::DibBits> described_;
};

PlatformBitmaps g_platformBitmaps;
IBitmapHandles* g_bitmapHandles = &g_platformBitmaps;

}  // namespace

IBitmapHandles* SetBitmapHandles(IBitmapHandles* handles) {
  IBitmapHandles* previous = g_bitmapHandles;
  g_bitmapHandles = handles != nullptr ? handles : &g_platformBitmaps;
  return previous;
}

std::optional<DibSection> DescribeBitmap(BitmapHandle handle) { return g_bitmapHandles->Describe(handle); }

void DeleteBitmap(BitmapHandle handle) { g_bitmapHandles->Delete(handle); }

}  // namespace vlmx
