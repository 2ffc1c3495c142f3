#include "standins/pdflib/render/page_raster.h"

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <cmath>
#include <memory>

#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/qpdf_export.h"
#include "standins/pdflib/documents/qpdf_headers.h"
#include "standins/pdflib/errors/host_error.h"
#include "standins/pdflib/render/sample_conversion.h"

namespace standins::pdflib {
namespace {

/// The entries a page may inherit from the page-tree nodes above it.
constexpr const char* kInheritedKeys[] = {"/Resources", "/MediaBox", "/CropBox", "/Rotate"};

void PullInheritedEntries(QPDFObjectHandle page) {
  for (QPDFObjectHandle node = page.getKey("/Parent"); node.isDictionary(); node = node.getKey("/Parent")) {
    for (const char* key : kInheritedKeys) {
      if (!page.hasKey(key) && node.hasKey(key)) page.replaceKey(key, node.getKey(key));
    }
  }
}

QPDFObjectHandle BoxArray(const Box& box) {
  return QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(box.left, box.bottom, box.right, box.top));
}

/// A one-page file whose page shows `area` of the page, with the page's content and resources.
std::shared_ptr<Buffer> SinglePageFile(Document& document, NodeId pageNode, const Box& area) {
  QPDF target;
  target.emptyPDF();
  QpdfExport exporter(document.Objects(), target);
  QPDFObjectHandle page = exporter.ExportValue(pageNode);
  PullInheritedEntries(page);
  for (const char* key : {"/Parent", "/Annots", "/CropBox", "/StructParents", "/B", "/Thumb"})
    page.removeKey(key);
  page.replaceKey("/MediaBox", BoxArray(area));
  QPDFPageDocumentHelper(target).addPage(QPDFPageObjectHelper(page), false);
  QPDFWriter writer(target);
  writer.setOutputMemory();
  writer.write();
  return writer.getBufferSharedPointer();
}

bool Quarter(const poppler::page& page) {
  const auto orientation = page.orientation();
  return orientation == poppler::page::landscape || orientation == poppler::page::seascape;
}

poppler::image RenderSinglePage(const Buffer& file, const RasterRequest& request) {
  std::unique_ptr<poppler::document> pdf(poppler::document::load_from_raw_data(
      reinterpret_cast<const char*>(file.getBuffer()), static_cast<int>(file.getSize())));
  if (!pdf || pdf->pages() < 1) Raise(ErrorCode::kBadArgument, "render: page not readable");
  std::unique_ptr<poppler::page> page(pdf->create_page(0));
  const double pointsWide =
      Quarter(*page) ? request.area.top - request.area.bottom : request.area.right - request.area.left;
  const double pointsHigh =
      Quarter(*page) ? request.area.right - request.area.left : request.area.top - request.area.bottom;
  poppler::page_renderer renderer;
  renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
  renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
  renderer.set_image_format(request.components == 1 ? poppler::image::format_gray8
                                                    : poppler::image::format_bgr24);
  return renderer.render_page(page.get(), request.width * 72.0 / pointsWide,
                              request.height * 72.0 / pointsHigh, 0, 0, request.width, request.height);
}

/// The rows of a poppler image without their padding, in grey or RGB order.
std::string PackedSamples(const poppler::image& image, int32_t components) {
  const int32_t width = image.width();
  const int32_t height = image.height();
  const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(components);
  std::string samples(rowBytes * static_cast<size_t>(height), '\0');
  for (int32_t y = 0; y < height; ++y) {
    const char* row = image.const_data() + static_cast<ptrdiff_t>(y) * image.bytes_per_row();
    char* out = samples.data() + rowBytes * static_cast<size_t>(y);
    if (components == 1) {
      std::copy(row, row + rowBytes, out);
      continue;
    }
    for (int32_t x = 0; x < width; ++x) {  // poppler writes blue, green, red
      out[3 * x] = row[3 * x + 2];
      out[3 * x + 1] = row[3 * x + 1];
      out[3 * x + 2] = row[3 * x];
    }
  }
  return samples;
}

}  // namespace

std::string RenderPageArea(Document& document, NodeId page, const RasterRequest& request) {
  if (request.width <= 0 || request.height <= 0 || request.area.IsEmpty())
    Raise(ErrorCode::kBadArgument, "render: empty area");
  const std::shared_ptr<Buffer> file = SinglePageFile(document, page, request.area);
  const poppler::image image = RenderSinglePage(*file, request);
  if (!image.is_valid() || image.width() != request.width || image.height() != request.height)
    Raise(ErrorCode::kBadArgument, "render: renderer gave no image of the size asked");
  const int32_t rendered = request.components == 1 ? 1 : 3;
  std::string samples = PackedSamples(image, rendered);
  if (request.components == 4) return RgbToCmyk(samples, request.profile, request.intent);
  return samples;
}

}  // namespace standins::pdflib
