#include "standins/engine/images/gif_decoding.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace standins::engine {
namespace {

/// GIFs larger than this many pixels are not drawn.
constexpr uint64_t kMaxGifPixels = 100'000'000;
constexpr char kTransparent = 0;
constexpr char kOpaque = static_cast<char>(255);

struct GifSource {
  std::string_view bytes;
  size_t at = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int count) {
  auto* source = static_cast<GifSource*>(gif->UserData);
  const size_t left = source->bytes.size() - source->at;
  const size_t taken = count < 0 ? 0 : std::min(left, static_cast<size_t>(count));
  std::memcpy(out, source->bytes.data() + source->at, taken);
  source->at += taken;
  return static_cast<int>(taken);
}

struct GifClose {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, GifClose>;

int TransparentIndexOf(GifFileType* gif) {
  GraphicsControlBlock control{};
  if (DGifSavedExtensionToGCB(gif, 0, &control) != GIF_OK) return NO_TRANSPARENT_COLOR;
  return control.TransparentColor;
}

/// Paints the frame's pixels onto the screen-sized image, which starts fully transparent.
void PaintFrame(const SavedImage& frame, const ColorMapObject& colours, int transparent, PdfImage& image) {
  const GifImageDesc& place = frame.ImageDesc;
  for (int row = 0; row < place.Height; ++row) {
    const int y = place.Top + row;
    if (y < 0 || y >= image.height) continue;
    for (int column = 0; column < place.Width; ++column) {
      const int x = place.Left + column;
      if (x < 0 || x >= image.width) continue;
      const int index = frame.RasterBits[static_cast<size_t>(row) * place.Width + column];
      if (index == transparent || index >= colours.ColorCount) continue;
      const size_t pixel = static_cast<size_t>(y) * image.width + x;
      const GifColorType& colour = colours.Colors[index];
      image.data[pixel * 3] = static_cast<char>(colour.Red);
      image.data[pixel * 3 + 1] = static_cast<char>(colour.Green);
      image.data[pixel * 3 + 2] = static_cast<char>(colour.Blue);
      image.alpha[pixel] = kOpaque;
    }
  }
}

bool AllOpaque(const std::string& alpha) { return alpha.find(kTransparent) == std::string::npos; }

}  // namespace

bool IsGif(std::string_view bytes) {
  return bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a";
}

std::optional<PdfImage> ReadGif(std::string_view bytes) {
  if (!IsGif(bytes)) return std::nullopt;
  GifSource source{bytes};
  int error = 0;
  const GifFile gif(DGifOpen(&source, &ReadFromMemory, &error));
  if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1) return std::nullopt;
  const SavedImage& frame = gif->SavedImages[0];
  const ColorMapObject* colours =
      frame.ImageDesc.ColorMap != nullptr ? frame.ImageDesc.ColorMap : gif->SColorMap;
  if (colours == nullptr || frame.RasterBits == nullptr) return std::nullopt;
  PdfImage image;
  image.width = gif->SWidth > 0 ? gif->SWidth : frame.ImageDesc.Width;
  image.height = gif->SHeight > 0 ? gif->SHeight : frame.ImageDesc.Height;
  if (image.width <= 0 || image.height <= 0 ||
      static_cast<uint64_t>(image.width) * static_cast<uint64_t>(image.height) > kMaxGifPixels) {
    return std::nullopt;
  }
  const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
  image.data.assign(pixels * 3, static_cast<char>(255));
  image.alpha.assign(pixels, kTransparent);
  PaintFrame(frame, *colours, TransparentIndexOf(gif.get()), image);
  if (AllOpaque(image.alpha)) image.alpha.clear();
  return image;
}

}  // namespace standins::engine
