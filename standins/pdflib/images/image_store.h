// Image XObjects of a document: JPEG data passed through, other pixels stored for Flate, and an
// image used twice stored once.
#pragma once

#include <cstdint>
#include <string>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;

/// How an image's bytes are to be read.
enum class ImageEncoding {
  kRawPixels,  // samples, row by row; the writer compresses them with Flate
  kJpeg,       // a JPEG file, kept as it is under DCTDecode
};

/// An image to store.
struct ImageSpec {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerComponent = 8;
  /// 1 gray, 3 RGB, 4 CMYK; ignored when `colorSpace` is set.
  int32_t components = 3;
  /// A colour space object of the document, or the null object.
  NodeId colorSpace = kNullNode;
  ImageEncoding encoding = ImageEncoding::kRawPixels;
  std::string data;
  /// Raw alpha samples (8 bits, one per pixel) for a soft mask, or empty.
  std::string alpha;
  /// A CMYK JPEG written with inverted samples, as Adobe's software writes them.
  bool invertedSamples = false;
};

/// The image XObject for an image, made once per distinct image in a document.
NodeId StoreImage(Document& document, const ImageSpec& image);

}  // namespace standins::pdflib
