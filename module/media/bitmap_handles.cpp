#include "module/media/bitmap_handles.h"

namespace vlmx {

namespace {
IBitmapHandles* g_bitmapHandles = nullptr;
}  // namespace

IBitmapHandles* SetBitmapHandles(IBitmapHandles* handles) {
  IBitmapHandles* previous = g_bitmapHandles;
  g_bitmapHandles = handles;
  return previous;
}

std::optional<DibSection> DescribeBitmap(BitmapHandle handle) {
  if (g_bitmapHandles == nullptr) return std::nullopt;
  return g_bitmapHandles->Describe(handle);
}

void DeleteBitmap(BitmapHandle handle) {
  if (g_bitmapHandles != nullptr) g_bitmapHandles->Delete(handle);
}

}  // namespace vlmx
