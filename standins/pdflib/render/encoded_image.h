// New images whose samples are encoded with the filter that the caller names.
#pragma once

#include <cstdint>
#include <string>

#include "standins/pdflib/objects/node.h"

namespace pdf {
struct ImageFilter;
}

namespace standins::pdflib {

class Document;

/// Samples to store as an image XObject.
struct EncodedImageRequest {
  int32_t width = 0;
  int32_t height = 0;
  /// Of the colour space: 1 for an indexed space.
  int32_t components = 3;
  NodeId colorSpace = kNullNode;
  std::string samples;
};

/// The image XObject with the samples encoded by the filter: DCT, JPX, Flate or RunLength, with
/// the filter's decode parameters; raises kBadArgument for a filter it cannot apply to 8-bit
/// samples (CCITT fax) or one it does not know.
NodeId StoreEncodedImage(Document& document, const EncodedImageRequest& image,
                         const pdf::ImageFilter& filter);

}  // namespace standins::pdflib
