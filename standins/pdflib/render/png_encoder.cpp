/*
 * Encodes packed RGB samples as a PNG held in a string. EncodePngRgb checks the sizes before
 * libpng sees a pointer, then PngWriter feeds the rows one by one while AppendBytes collects the
 * output. A libpng error turns into a false result and then into a raised error, and the partial
 * file is dropped.
 */
#include "standins/pdflib/render/png_encoder.h"

#include <png.h>

#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {

namespace {

constexpr int32_t kRgbComponents = 3;

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// A string needs no flushing, but a null callback would make libpng fall back on its stdio flush,
// which takes the io pointer for a FILE.
void NoFlush(png_structp) {}

/// libpng's write structures, destroyed on every way out.
class PngWriter {
 public:
  PngWriter() : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)) {
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
    if (png_ == nullptr || info_ == nullptr) Raise(ErrorCode::kOutOfMemory, "png: no writer");
  }
  ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;

  /// False when libpng reports an error.
  bool Write(const std::string& samples, int32_t width, int32_t height, std::string* out) {
    // libpng's errors jump back to this point. Keep objects with destructors out of the code
    // below, since the jump would skip them.
    if (setjmp(png_jmpbuf(png_)) != 0) return false;
    png_set_write_fn(png_, out, &AppendBytes, &NoFlush);
    png_set_IHDR(png_, info_, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png_, info_);
    const size_t rowBytes = static_cast<size_t>(width) * kRgbComponents;
    for (int32_t y = 0; y < height; ++y) {
      // Rows have no padding: with a width of 4, row 2 starts at byte 24.
      auto* row = reinterpret_cast<png_const_bytep>(samples.data() + rowBytes * static_cast<size_t>(y));
      png_write_row(png_, row);
    }
    png_write_end(png_, nullptr);
    return true;
  }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

}  // namespace

std::string EncodePngRgb(const std::string& samples, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 || samples.size() < static_cast<size_t>(width) * height * kRgbComponents)
    Raise(ErrorCode::kBadArgument, "png: samples do not fill the picture");
  std::string file;
  PngWriter writer;
  if (!writer.Write(samples, width, height, &file))
    Raise(ErrorCode::kBadArgument, "png: libpng refused the samples");
  return file;
}

}  // namespace standins::pdflib
