/*
 * Stores samples as an image XObject after encoding them with the filter named in the request. The
 * filter's name selects an encoder and is also written to the dictionary, so the bytes and the
 * Filter entry agree. Encoding parameters are read through a small reader that supplies defaults,
 * and they are used only while encoding; decode parameters are stored with the image for its
 * readers.
 */
#include "standins/pdflib/render/encoded_image.h"

#include "platform/pdf/page_edit_write.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/render/image_encoders.h"
#include "standins/pdflib/tables/handle_codec.h"

namespace standins::pdflib {
namespace {

/// Reads the encoder's parameters, each with its default when absent.
class EncodeParameters {
 public:
  // Keeps a reference to the store, so the reader must not outlive it. `dict` may be kNullNode, in
  // which case each lookup yields the default.
  EncodeParameters(const ObjectStore& objects, NodeId dict) : objects_(objects), dict_(dict) {}

  double Number(std::string_view key, double fallback) const {
    const NodeId value = Lookup(key);
    return value == kNullNode ? fallback : objects_.NumberOf(value);
  }
  // A value that is not a boolean is treated as absent.
  bool Boolean(std::string_view key, bool fallback) const {
    const NodeId value = Lookup(key);
    return value == kNullNode || objects_.KindOf(value) != Kind::kBoolean ? fallback
                                                                          : objects_.BooleanOf(value);
  }

 private:
  // Checks the kind first, so that parameters given as something other than a dictionary behave
  // like none at all.
  NodeId Lookup(std::string_view key) const {
    return dict_ == kNullNode || objects_.KindOf(dict_) != Kind::kDictionary ? kNullNode
                                                                             : objects_.Get(dict_, key);
  }

  const ObjectStore& objects_;
  NodeId dict_;
};

// Quality and the number of resolutions fall back to the defaults in JpxSettings. Without a
// TileWidth the tile size is 0, which the encoder takes as an untiled image. Numbers lose their
// fraction in the cast: 20.9 becomes 20.
JpxSettings ReadJpxSettings(const EncodeParameters& parameters) {
  JpxSettings settings;
  settings.quality = static_cast<int32_t>(parameters.Number("Quality", settings.quality));
  settings.lossless = parameters.Boolean("EncodeLosslessly", false);
  settings.tileSize = static_cast<int32_t>(parameters.Number("TileWidth", 0));
  settings.resolutions = static_cast<int32_t>(parameters.Number("ResProgressionSize", settings.resolutions));
  settings.colorTransform = parameters.Boolean("ColorTransform", true);
  return settings;
}

// Flate and run-length encoding work on the bytes alone and ignore both the layout and the
// parameters. An unknown name raises.
std::string Encode(const std::string& filter, const EncodedImageRequest& image,
                   const EncodeParameters& parameters) {
  const SampleLayout layout{image.width, image.height, image.components};
  if (filter == "DCTDecode") return EncodeDct(image.samples, layout, parameters.Number("QFactor", 0.76));
  if (filter == "JPXDecode") return EncodeJpx(image.samples, layout, ReadJpxSettings(parameters));
  if (filter == "FlateDecode") return EncodeFlate(image.samples);
  if (filter == "RunLengthDecode") return EncodeRunLength(image.samples);
  Raise(ErrorCode::kBadArgument, "new image: no encoder for " + filter + " of 8-bit samples");
}

NodeId ObjectIn(const Document& document, pdf::Object object) {
  return object.IsNone() ? kNullNode : FromObjectIn(document, object);
}

}  // namespace

NodeId StoreEncodedImage(Document& document, const EncodedImageRequest& image,
                         const pdf::ImageFilter& filter) {
  ObjectStore& objects = document.Objects();
  const std::string name(AtomText(FromAtom(filter.name)));
  const EncodeParameters parameters(objects, ObjectIn(document, filter.encodeParams));
  // The argument is encoded before NewStream runs, so a filter that raises leaves no half-built
  // stream in the store.
  const NodeId stream = objects.NewStream(Encode(name, image, parameters));
  // Marks the bytes as already filtered. Without this, DecodedData would return the compressed
  // bytes as if they were samples.
  objects.Stream(stream).encoded = true;
  objects.MakeIndirect(stream);
  objects.Put(stream, "Type", objects.NewName("XObject"));
  objects.Put(stream, "Subtype", objects.NewName("Image"));
  objects.Put(stream, "Width", objects.NewInteger(image.width));
  objects.Put(stream, "Height", objects.NewInteger(image.height));
  // The encoders work on 8-bit samples, so the depth is fixed.
  objects.Put(stream, "BitsPerComponent", objects.NewInteger(8));
  objects.Put(stream, "ColorSpace", image.colorSpace);
  objects.Put(stream, "Filter", objects.NewName(name));
  if (const NodeId decode = ObjectIn(document, filter.decodeParams); decode != kNullNode)
    objects.Put(stream, "DecodeParms", decode);
  return stream;
}

}  // namespace standins::pdflib
