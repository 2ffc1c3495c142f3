/*
 * Serves two host calls: rendering a page rectangle into the caller's buffer, and making an image
 * object from samples. Rendering maps the device rectangle back to user space, asks the rasteriser
 * for tightly packed samples and copies them out in padded rows. Image making picks a document
 * from the colour space, stores the samples either plain or encoded by a filter, and places the
 * resulting XObject in a new page object.
 */
#include "standins/pdflib/render/bind_render.h"

#include <cmath>
#include <cstring>

#include "platform/pdf/core_util.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/table_builder.h"
#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/floating_objects.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/handles.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/images/image_store.h"
#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/render/encoded_image.h"
#include "standins/pdflib/render/page_raster.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"

namespace standins::pdflib {
namespace {

// Only DeviceGray and DeviceCMYK change the count; no colour space, or one of another name, is
// rendered as three components.
int32_t ComponentsOf(pdf::Atom space) {
  if (space == pdf::kInvalidAtom) return 3;
  const std::string& name = AtomText(FromAtom(space));
  if (name == "DeviceGray") return 1;
  return name == "DeviceCMYK" ? 4 : 3;
}

// Rounds a row of 8-bit samples up to a multiple of four bytes. Five RGB pixels are 120 bits: (120
// + 31) / 32 = 4 words, or 16 bytes for 15 bytes of samples. The 64-bit arithmetic keeps a wide
// row from overflowing.
int64_t RowBytes(int32_t width, int32_t components) {
  return (int64_t{width} * components * 8 + 31) / 32 * 4;
}

/// The request for the device rectangle under the matrix: the area is the rectangle taken back
/// to user space.
RasterRequest RequestOf(const pdf::RenderParams& params) {
  const Box device = FromFixedRect(params.deviceRect);
  RasterRequest request;
  request.width = static_cast<int32_t>(std::lround(device.right - device.left));
  request.height = static_cast<int32_t>(std::lround(device.top - device.bottom));
  request.components = ComponentsOf(params.colorSpace);
  // The matrix leads from user space to the device, so its inverse takes the rectangle back. Under
  // a rotation the result is a tilted quad, and adding its four corners gives the upright box that
  // encloses it.
  const Quad corners = TransformRect(FromFixedMatrix(params.matrix).Inverse(), device.left, device.bottom,
                                     device.right, device.top);
  for (const Point& corner : corners) request.area.Add(corner);
  return request;
}

// The rasteriser's rows follow each other without gaps, while the caller's start at multiples of
// the padded length. The padding is zeroed so that no stale bytes of the buffer remain between
// rows.
void CopyPaddedRows(const std::string& samples, const RasterRequest& request, char* buffer) {
  const size_t packed = static_cast<size_t>(request.width) * static_cast<size_t>(request.components);
  const size_t padded = static_cast<size_t>(RowBytes(request.width, request.components));
  for (int32_t y = 0; y < request.height; ++y) {
    std::memcpy(buffer + padded * static_cast<size_t>(y), samples.data() + packed * static_cast<size_t>(y),
                packed);
    std::memset(buffer + padded * static_cast<size_t>(y) + packed, 0, padded - packed);
  }
}

// Answers in bytes and can be called twice: first without a buffer to learn the size, then with
// one to get the samples.
int64_t RenderPage(pdf::Page handle, pdf::Object, const pdf::RenderParams* params) {
  if (params == nullptr || params->bitsPerComponent != 8) Raise(ErrorCode::kBadArgument, "render page");
  const RasterRequest request = RequestOf(*params);
  if (request.width <= 0 || request.height <= 0)
    Raise(ErrorCode::kBadArgument, "render page: empty rectangle");
  const int64_t needed = RowBytes(request.width, request.components) * request.height;
  // A buffer that is too small is treated like none: it stays untouched, and the return value
  // tells the caller how much to provide. This comes before the page is resolved, so a size query
  // does no rendering.
  if (params->buffer == nullptr || params->bufferSize < needed) return needed;
  const ResolvedPage page = FromPage(handle);
  CopyPaddedRows(RenderPageArea(*page.document, page.page, request), request, params->buffer);
  return needed;
}

// A new image has to live in the same document as its colour space. An object tied to no document
// sends the image to the floating document.
Document& HomeOf(pdf::Object anchor) {
  const ResolvedObject object = FromObject(anchor);
  return object.document != nullptr ? *object.document : FloatingDocument();
}

NodeId StoreSamples(Document& document, const pdf::ImageAttributes& attributes, NodeId space,
                    const pdf::ImageFilter* filter, std::string samples) {
  // A filter without a name counts as no filter, and the samples are then stored as they are.
  if (filter != nullptr && filter->name != pdf::kInvalidAtom) {
    return StoreEncodedImage(
        document, {attributes.width, attributes.height, attributes.components, space, std::move(samples)},
        *filter);
  }
  ImageSpec image;
  image.width = attributes.width;
  image.height = attributes.height;
  image.bitsPerComponent = attributes.bitsPerComponent;
  image.components = attributes.components;
  image.colorSpace = space;
  image.data = std::move(samples);
  return StoreImage(document, image);
}

pdf::ContentObject NewImage(const pdf::ImageAttributes* attributes, const pdf::FixedMatrix* matrix, int32_t,
                            pdf::Object colorSpace, const pdf::ImageFilter* filter, const char* pixels,
                            int64_t count) {
  // Null pixels are accepted only with a count of zero. A negative count is refused because it
  // would become a huge length in the cast to size_t below.
  if (attributes == nullptr || (pixels == nullptr && count > 0) || count < 0)
    Raise(ErrorCode::kBadArgument, "new image");
  Document& document = HomeOf(colorSpace);
  const NodeId xobject = StoreSamples(document, *attributes, FromObject(colorSpace).node, filter,
                                      std::string(pixels ? pixels : "", static_cast<size_t>(count)));
  // Without a matrix the image gets a default-constructed Matrix.
  const Matrix ctm = matrix ? FromFixedMatrix(*matrix) : Matrix{};
  return ToContentObject(document, document.Contents().NewObject({PageObjectKind::kImage, ctm, nullptr,
                                                                  XObjectBody{xobject, AtomOf("Im1")}}));
}

}  // namespace

void BindRender(pdf::TableBuilder& tables) {
  tables.Bind(pdf::CoreUtil::RenderPage, Guarded<&RenderPage>);
  tables.Bind(pdf::PageEditWrite::NewImage, Guarded<&NewImage>);
}

}  // namespace standins::pdflib
