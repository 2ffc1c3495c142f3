#include "standins/addin/poster_picture.h"

#include <png.h>

#include <cstring>
#include <limits>
#include <vector>

#include "platform/win/paths.h"

namespace standins::addin {
namespace {

/// Pictures larger than this are refused; a poster is shown at the size of a clip.
constexpr png_uint_32 kLargestSide = 8192;
constexpr int32_t kBytesPerPixel = 3;

}  // namespace

win::HBITMAP LoadPosterPicture(std::u16string_view windowsPath) {
  const std::optional<std::string> native = win::ToNativePath(windowsPath);
  if (!native) return 0;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, native->c_str()) == 0) return 0;
  if (image.width == 0 || image.height == 0 || image.width > kLargestSide || image.height > kLargestSide) {
    png_image_free(&image);
    return 0;
  }
  image.format = PNG_FORMAT_BGR;
  win::DibBits bits;
  bits.width = static_cast<int32_t>(image.width);
  bits.height = static_cast<int32_t>(image.height);
  bits.bitsPerPixel = kBytesPerPixel * 8;
  bits.bytesPerRow = (bits.width * kBytesPerPixel + 3) & ~3;
  bits.bottomUp = false;
  bits.rows.assign(static_cast<size_t>(bits.bytesPerRow) * static_cast<size_t>(bits.height), 0);
  const png_color white{255, 255, 255};
  if (png_image_finish_read(&image, &white, bits.rows.data(), bits.bytesPerRow, nullptr) == 0) {
    png_image_free(&image);
    return 0;
  }
  return win::CreateDibSection(std::move(bits));
}

}  // namespace standins::addin
