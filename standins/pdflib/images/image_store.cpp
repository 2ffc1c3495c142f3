/*
 * Creates image XObject streams and reuses them within a document. StoreImage checks the spec,
 * builds a key from its parameters and hashes, and looks it up in a process-wide map held per
 * document serial. On a miss NewImageStream writes the stream and its dictionary, once for the
 * picture and once more for a soft mask when alpha is present, and the picture's node is recorded
 * for later calls.
 */
#include "standins/pdflib/images/image_store.h"

#include <functional>
#include <map>
#include <tuple>

#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

/// What makes two images the same: their parameters and the hashes of their bytes; a hit is
/// confirmed by comparing the bytes.
using ImageKey = std::tuple<int32_t, int32_t, int32_t, int32_t, NodeId, int, size_t, size_t>;

/// The images of each document, by their key; kept with the document's serial.
std::map<uint32_t, std::map<ImageKey, NodeId>>& StoredImages() {
  static auto* images = new std::map<uint32_t, std::map<ImageKey, NodeId>>;
  return *images;
}

const char* DeviceSpace(int32_t components) {
  switch (components) {
    case 1:
      return "DeviceGray";
    case 4:
      return "DeviceCMYK";
    default:
      return "DeviceRGB";
  }
}

size_t RawSize(const ImageSpec& image, int32_t components) {
  const size_t rowBits = static_cast<size_t>(image.width) * static_cast<size_t>(components) *
                         static_cast<size_t>(image.bitsPerComponent);
  // Each row is padded to a whole byte: 10 pixels of one 1-bit component take 2 bytes, so 3 rows
  // need 6.
  return (rowBits + 7) / 8 * static_cast<size_t>(image.height);
}

void Validate(const ImageSpec& image) {
  if (image.width <= 0 || image.height <= 0) Raise(ErrorCode::kBadArgument, "image: empty size");
  const int32_t bits = image.bitsPerComponent;
  if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16)
    Raise(ErrorCode::kBadArgument, "image: bits");
  // The size can be checked just for raw samples in a device space: JPEG data is compressed, and
  // with a colour space object `components` does not tell the samples per pixel.
  if (image.encoding == ImageEncoding::kRawPixels && image.colorSpace == kNullNode &&
      image.data.size() < RawSize(image, image.components)) {
    Raise(ErrorCode::kBadArgument, "image: too few samples");
  }
  // Alpha takes one byte per pixel whatever the image's own bit depth, so a 1-bit image of 10 by 3
  // pixels needs 30 bytes.
  if (!image.alpha.empty() && image.alpha.size() < static_cast<size_t>(image.width) * image.height) {
    Raise(ErrorCode::kBadArgument, "image: too few alpha samples");
  }
}

NodeId NewImageStream(ObjectStore& objects, const ImageSpec& image, NodeId colorSpace, int32_t bits,
                      const std::string& data, bool jpeg) {
  const NodeId stream = objects.NewStream(data);
  objects.MakeIndirect(stream);
  objects.Put(stream, "Type", objects.NewName("XObject"));
  objects.Put(stream, "Subtype", objects.NewName("Image"));
  objects.Put(stream, "Width", objects.NewInteger(image.width));
  objects.Put(stream, "Height", objects.NewInteger(image.height));
  objects.Put(stream, "BitsPerComponent", objects.NewInteger(bits));
  objects.Put(stream, "ColorSpace", colorSpace);
  if (jpeg) {
    objects.Put(stream, "Filter", objects.NewName("DCTDecode"));
    objects.Stream(stream).encoded = true;
  }
  // Each 1 0 pair maps a stored 0 to full ink and the largest sample to none, which undoes the
  // inversion; four components give eight numbers.
  if (image.invertedSamples) {
    const NodeId decode = objects.NewArray(8);
    for (int i = 0; i < image.components; ++i) {
      objects.Append(decode, objects.NewInteger(1));
      objects.Append(decode, objects.NewInteger(0));
    }
    objects.Put(stream, "Decode", decode);
  }
  return stream;
}

}  // namespace

NodeId StoreImage(Document& document, const ImageSpec& image) {
  // Runs before the lookup, so a bad spec raises before a map entry or an object is made for it.
  Validate(image);
  auto& stored = StoredImages()[document.Serial()];
  const ImageKey key{image.width,
                     image.height,
                     image.bitsPerComponent,
                     image.components,
                     image.colorSpace,
                     static_cast<int>(image.encoding),
                     std::hash<std::string>{}(image.data),
                     std::hash<std::string>{}(image.alpha)};
  ObjectStore& objects = document.Objects();
  if (auto found = stored.find(key); found != stored.end() && objects.RawData(found->second) == image.data) {
    return found->second;
  }
  const NodeId space =
      image.colorSpace != kNullNode ? image.colorSpace : objects.NewName(DeviceSpace(image.components));
  const bool jpeg = image.encoding == ImageEncoding::kJpeg;
  const NodeId stream = NewImageStream(objects, image, space, image.bitsPerComponent, image.data, jpeg);
  if (!image.alpha.empty()) {
    // The copy supplies the width and height. `invertedSamples` must be cleared, or NewImageStream
    // would add a Decode array that turns the mask's opacity round.
    ImageSpec mask = image;
    mask.invertedSamples = false;
    mask.components = 1;
    const NodeId alpha = NewImageStream(objects, mask, objects.NewName("DeviceGray"), 8, image.alpha, false);
    objects.Put(stream, "SMask", alpha);
  }
  stored.emplace(key, stream);
  return stream;
}

}  // namespace standins::pdflib
