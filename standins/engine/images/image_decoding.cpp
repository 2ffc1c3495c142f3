#include "standins/engine/images/image_decoding.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "standins/engine/images/gif_decoding.h"
#include "standins/engine/images/metafile_decoding.h"
#include "standins/engine/images/svg_raster.h"

namespace standins::engine {
namespace {

/// Start-of-frame markers of the JPEG coding processes that a PDF reader decodes.
bool IsFrameMarker(uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

uint32_t BigEndian16(std::string_view bytes, size_t at) {
  return (static_cast<uint8_t>(bytes[at]) << 8) | static_cast<uint8_t>(bytes[at + 1]);
}

/// Frees libpng's reading state on every path out, also after its error jump.
struct PngReader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  PngReader() {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png != nullptr) info = png_create_info_struct(png);
  }
  ~PngReader() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

struct PngSource {
  std::string_view bytes;
  size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (source->at + count > source->bytes.size()) png_error(png, "truncated");
  std::memcpy(out, source->bytes.data() + source->at, count);
  source->at += count;
}

void SplitAlpha(PdfImage& image, const std::vector<uint8_t>& pixels, int channels) {
  const int colour = channels - 1;
  image.data.reserve(pixels.size() / channels * colour);
  image.alpha.reserve(pixels.size() / channels);
  for (size_t i = 0; i < pixels.size(); i += channels) {
    image.data.append(reinterpret_cast<const char*>(&pixels[i]), colour);
    image.alpha += static_cast<char>(pixels[i + colour]);
  }
}

}  // namespace

std::optional<PdfImage> ReadJpeg(std::string_view bytes) {
  if (bytes.size() < 4 || static_cast<uint8_t>(bytes[0]) != 0xFF || static_cast<uint8_t>(bytes[1]) != 0xD8) {
    return std::nullopt;
  }
  size_t at = 2;
  while (at + 9 < bytes.size()) {
    if (static_cast<uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
    const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    if (IsFrameMarker(marker)) {
      PdfImage image;
      image.height = static_cast<int32_t>(BigEndian16(bytes, at + 5));
      image.width = static_cast<int32_t>(BigEndian16(bytes, at + 7));
      image.components = static_cast<uint8_t>(bytes[at + 9]);
      image.filter = "DCTDecode";
      image.data.assign(bytes);
      if (image.width <= 0 || image.height <= 0) return std::nullopt;
      return image;
    }
    at += 2 + BigEndian16(bytes, at + 2);
  }
  return std::nullopt;
}

namespace {

/// Reads the header and sets the transformations to 8-bit samples; false after a libpng error.
bool ReadPngHeader(PngReader& reader, PngSource* source) {
  if (setjmp(png_jmpbuf(reader.png))) return false;
  png_set_read_fn(reader.png, source, &ReadFromMemory);
  png_read_info(reader.png, reader.info);
  png_set_expand(reader.png);
  png_set_strip_16(reader.png);
  png_set_palette_to_rgb(reader.png);
  png_read_update_info(reader.png, reader.info);
  return true;
}

/// Reads every row into the rows given; false after a libpng error.
bool ReadPngRows(PngReader& reader, png_bytep* rows) {
  if (setjmp(png_jmpbuf(reader.png))) return false;
  png_read_image(reader.png, rows);
  return true;
}

/// Metafiles are drawn at twice their CSS pixel size, about 190 dots an inch.
constexpr double kMetafileScale = 2;

/// Images larger than this many pixels are not drawn.
constexpr uint64_t kMaxPixels = 100'000'000;

}  // namespace

std::optional<PdfImage> ReadPng(std::string_view bytes) {
  if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) {
    return std::nullopt;
  }
  PngReader reader;
  PngSource source{bytes};
  if (reader.info == nullptr || !ReadPngHeader(reader, &source)) return std::nullopt;
  PdfImage image;
  image.width = static_cast<int32_t>(png_get_image_width(reader.png, reader.info));
  image.height = static_cast<int32_t>(png_get_image_height(reader.png, reader.info));
  if (image.width <= 0 || image.height <= 0 ||
      static_cast<uint64_t>(image.width) * static_cast<uint64_t>(image.height) > kMaxPixels) {
    return std::nullopt;
  }
  const int channels = png_get_channels(reader.png, reader.info);
  const size_t rowBytes = png_get_rowbytes(reader.png, reader.info);
  std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(image.height));
  std::vector<png_bytep> rows(static_cast<size_t>(image.height));
  for (size_t r = 0; r < rows.size(); ++r) rows[r] = pixels.data() + r * rowBytes;
  if (!ReadPngRows(reader, rows.data())) return std::nullopt;
  if (channels == 2 || channels == 4) {
    SplitAlpha(image, pixels, channels);
    image.components = channels - 1;
  } else {
    image.data.assign(reinterpret_cast<const char*>(pixels.data()), pixels.size());
    image.components = channels;
  }
  return image;
}

std::optional<PdfImage> ReadImage(std::string_view bytes) {
  if (auto jpeg = ReadJpeg(bytes)) return jpeg;
  if (IsGif(bytes)) return ReadGif(bytes);
  if (const std::optional<std::string> svg = MetafileSvg(bytes))
    return RasteriseSvgAtScale(*svg, kMetafileScale);
  return ReadPng(bytes);
}

}  // namespace standins::engine
