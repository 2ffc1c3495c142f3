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
/// A palette picture is held as one byte per pixel, an index into its colour table.
constexpr int32_t kIndexBits = 8;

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
  const bool indexed = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
  image.format = indexed ? PNG_FORMAT_BGR_COLORMAP : PNG_FORMAT_BGR;
  win::DibBits bits;
  bits.width = static_cast<int32_t>(image.width);
  bits.height = static_cast<int32_t>(image.height);
  bits.bitsPerPixel = indexed ? kIndexBits : kBytesPerPixel * 8;
  bits.bytesPerRow = (bits.width * bits.bitsPerPixel / 8 + 3) & ~3;
  bits.bottomUp = false;
  bits.rows.assign(static_cast<size_t>(bits.bytesPerRow) * static_cast<size_t>(bits.height), 0);
  std::vector<png_byte> colourMap(indexed ? PNG_IMAGE_COLORMAP_SIZE(image) : 0);
  const png_color white{255, 255, 255};
  if (png_image_finish_read(&image, &white, bits.rows.data(), bits.bytesPerRow,
                            indexed ? colourMap.data() : nullptr) == 0) {
    png_image_free(&image);
    return 0;
  }
  // The picture's own palette becomes the bitmap's colour table, as a palette picture loads.
  for (png_uint_32 i = 0; indexed && i < image.colormap_entries; ++i) {
    const png_byte* bgr = colourMap.data() + 3 * static_cast<size_t>(i);
    bits.colours.push_back(uint32_t{bgr[2]} << 16 | uint32_t{bgr[1]} << 8 | bgr[0]);
  }
  return win::CreateDibSection(std::move(bits));
}

}  // namespace standins::addin
