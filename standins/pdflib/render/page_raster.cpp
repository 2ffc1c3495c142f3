/*
 * Renders a rectangle of one page by copying that page into a one-page PDF held in memory and
 * passing its bytes to the drawing library. RenderPageArea checks the request, brings the
 * document's objects up to date, then runs the two steps in turn. The source page is not altered:
 * the inherited entries, removed keys and new box apply to the exported copy.
 */
#include "standins/pdflib/render/page_raster.h"

#include <memory>
#include <string_view>
#include <utility>

#include "standins/drawing_loader/drawing_library.h"
#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/documents/deflate_level.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/qpdf_export.h"
#include "standins/pdflib/documents/qpdf_headers.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {
namespace {

/// The entries a page may inherit from the page-tree nodes above it.
constexpr const char* kInheritedKeys[] = {"/Resources", "/MediaBox", "/CropBox", "/Rotate"};

// The nearest ancestor wins, because a key is copied only while the page lacks it: /Rotate 90 on
// the parent hides /Rotate 0 on the grandparent.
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
  // Must follow PullInheritedEntries, which climbs through /Parent and may itself have added a
  // /CropBox. With no /CropBox left, the new /MediaBox alone decides what is visible.
  for (const char* key : {"/Parent", "/Annots", "/CropBox", "/StructParents", "/B", "/Thumb"})
    page.removeKey(key);
  page.replaceKey("/MediaBox", BoxArray(area));
  QPDFPageDocumentHelper(target).addPage(QPDFPageObjectHelper(page), false);
  UseLibraryDeflateLevel();
  QPDFWriter writer(target);
  writer.setOutputMemory();
  writer.write();
  return writer.getBufferSharedPointer();
}

/// Renders the file's only page into the raster, in the request's colour model.
std::string RenderSinglePage(const Buffer& file, const RasterRequest& request) {
  const drawing::DrawingFunctions* drawing = drawing::TheDrawingLibrary();
  if (drawing == nullptr) Raise(ErrorCode::kBadArgument, "render: the renderer could not be loaded");
  drawing::PageRenderRequest render;
  render.width = request.width;
  render.height = request.height;
  render.components = request.components;
  render.pointsWide = request.area.right - request.area.left;
  render.pointsHigh = request.area.top - request.area.bottom;
  // The view borrows the buffer's bytes, so the file has to stay alive until this call returns.
  drawing::RenderedPage page = drawing->renderPage(
      std::string_view(reinterpret_cast<const char*>(file.getBuffer()), file.getSize()), render);
  if (page.failure != nullptr) Raise(ErrorCode::kBadArgument, page.failure);
  return std::move(page.samples);
}

}  // namespace

std::string RenderPageArea(Document& document, NodeId page, const RasterRequest& request) {
  if (request.width <= 0 || request.height <= 0 || request.area.IsEmpty())
    Raise(ErrorCode::kBadArgument, "render: empty area");
  // Has to come before the export, which reads the document's objects and not its content cache.
  document.Contents().WriteWaitingBack();
  const std::shared_ptr<Buffer> file = SinglePageFile(document, page, request.area);
  return RenderSinglePage(*file, request);
}

}  // namespace standins::pdflib
