// The encoders of new images: 8-bit samples, rows of `width * components` bytes, into the bytes
// of one PDF filter.
#pragma once

#include <cstdint>
#include <string>

namespace standins::pdflib {

/// The size and layout of the samples to encode.
struct SampleLayout {
  int32_t width = 0;
  int32_t height = 0;
  /// 1, 3 or 4.
  int32_t components = 3;
};

/// How a JPEG 2000 codestream is made.
struct JpxSettings {
  /// 5 (smallest) to 30 (best); ignored when lossless.
  int32_t quality = 15;
  bool lossless = false;
  /// Square tiles of this size; 0 for one tile.
  int32_t tileSize = 0;
  /// The number of resolution levels asked for; fewer when the image is small.
  int32_t resolutions = 5;
  /// Whether three components go through the colour transform.
  bool colorTransform = true;
};

/// A baseline JPEG (libjpeg); `qFactor` scales the standard quantisation tables (1 is 100%).
std::string EncodeDct(const std::string& samples, const SampleLayout& layout, double qFactor);
/// A JPEG 2000 file (JP2 boxes around the codestream, OpenJPEG), as PDF readers expect.
std::string EncodeJpx(const std::string& samples, const SampleLayout& layout, const JpxSettings& settings);
/// zlib data (qpdf's Flate pipeline).
std::string EncodeFlate(const std::string& bytes);
/// PDF run-length data (qpdf's run-length pipeline).
std::string EncodeRunLength(const std::string& bytes);

}  // namespace standins::pdflib
