/*
 * Turns the bytes of a JPEG or PNG file into an ImageSpec. ReadImageFile picks the reader by
 * signature. ReadJpeg has libjpeg parse just the header and carries the file's bytes along whole,
 * while ReadPng has libpng decode the pixels and then splits them into colour and alpha. Input
 * that the libraries cannot read ends in Raise, not in a half-filled spec.
 */
#include "standins/pdflib/images/image_files.h"

#include <csetjmp>
#include <cstdio>
// libjpeg's header needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <png.h>

#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

/// libjpeg reports errors by calling error_exit, which must not return: it jumps back here.
struct JpegErrors {
  // Must stay the first member: JumpBack casts libjpeg's pointer to this manager back to the whole
  // struct.
  jpeg_error_mgr manager{};
  std::jmp_buf back{};
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
}

/// Fills `image` from the header; false when libjpeg cannot read it. Kept free of C++ objects
/// with destructors, since a long jump passes over them.
bool ReadJpegHeader(const std::string& bytes, ImageSpec& image) {
  jpeg_decompress_struct info{};
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = &JumpBack;
  // setjmp returns 0 when called directly and 1 when JumpBack lands here, so a libjpeg error
  // further down ends in this branch, which frees the decompressor.
  if (setjmp(errors.back) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  // TRUE demands an image: a stream that holds only tables counts as an error.
  jpeg_read_header(&info, TRUE);
  image.width = static_cast<int32_t>(info.image_width);
  image.height = static_cast<int32_t>(info.image_height);
  image.components = info.num_components;
  image.invertedSamples = info.num_components == 4 && info.saw_Adobe_marker;
  jpeg_destroy_decompress(&info);
  return true;
}

bool StartsWith(const std::string& bytes, std::string_view signature) {
  return bytes.size() >= signature.size() && bytes.compare(0, signature.size(), signature) == 0;
}

}  // namespace

ImageSpec ReadJpeg(const std::string& bytes) {
  ImageSpec image;
  image.encoding = ImageEncoding::kJpeg;
  image.bitsPerComponent = 8;
  if (!ReadJpegHeader(bytes, image)) Raise(ErrorCode::kDamagedFile, "JPEG header cannot be read");
  if (image.components != 1 && image.components != 3 && image.components != 4) {
    Raise(ErrorCode::kUnsupported, "JPEG with " + std::to_string(image.components) + " components");
  }
  image.data = bytes;
  return image;
}

ImageSpec ReadPng(const std::string& bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    Raise(ErrorCode::kDamagedFile, std::string("PNG: ") + png.message);
  }
  const bool colour = (png.format & PNG_FORMAT_FLAG_COLOR) != 0;
  // Asks libpng for 8-bit samples with alpha last, whatever the file holds, so palette and 16-bit
  // files need no cases of their own.
  png.format = colour ? PNG_FORMAT_RGBA : PNG_FORMAT_GA;
  std::string samples(PNG_IMAGE_SIZE(png), '\0');
  if (!png_image_finish_read(&png, nullptr, samples.data(), 0, nullptr)) {
    png_image_free(&png);
    Raise(ErrorCode::kDamagedFile, std::string("PNG: ") + png.message);
  }
  ImageSpec image;
  image.width = static_cast<int32_t>(png.width);
  image.height = static_cast<int32_t>(png.height);
  image.components = colour ? 3 : 1;
  const size_t stride = static_cast<size_t>(image.components) + 1;
  bool opaque = true;
  // The row stride of 0 passed above gives rows without padding, so one loop can walk them all. An
  // RGBA pixel takes 4 bytes, three for data and the fourth for alpha; a gray pixel takes 2.
  for (size_t at = 0; at < samples.size(); at += stride) {
    image.data.append(samples, at, static_cast<size_t>(image.components));
    image.alpha.push_back(samples[at + stride - 1]);
    opaque = opaque && static_cast<uint8_t>(samples[at + stride - 1]) == 0xFF;
  }
  if (opaque) image.alpha.clear();
  return image;
}

ImageSpec ReadImageFile(const std::string& bytes) {
  if (StartsWith(bytes, "\xFF\xD8")) return ReadJpeg(bytes);
  if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) return ReadPng(bytes);
  Raise(ErrorCode::kUnsupported, "image format");
}

}  // namespace standins::pdflib
