#include "standins/pdflib/render/page_raster.h"

#include <GlobalParams.h>
#include <PDFDoc.h>
#include <SplashOutputDev.h>
#include <Stream.h>
#include <splash/SplashBitmap.h>

#include <cmath>
#include <memory>
#include <span>

#include "standins/fontconfig/fontconfig_user.h"
#include "standins/pdflib/documents/deflate_level.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/documents/qpdf_export.h"
#include "standins/pdflib/documents/qpdf_headers.h"
#include "standins/pdflib/errors/host_error.h"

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
  UseLibraryDeflateLevel();
  QPDFWriter writer(target);
  writer.setOutputMemory();
  writer.write();
  return writer.getBufferSharedPointer();
}

SplashColorMode ModeOf(int32_t components) {
  if (components == 1) return splashModeMono8;
  return components == 4 ? splashModeCMYK8 : splashModeRGB8;
}

/// Paper white in the raster's model: full components in grey and RGB, no ink in CMYK.
void FillPaper(SplashColor paper, int32_t components) {
  for (auto& component : std::span(paper, sizeof(SplashColor))) component = components == 4 ? 0 : 255;
}

/// Poppler's settings for the process, with a hold on fontconfig, which poppler's font lookup
/// uses; both go at exit, the settings first.
class PopplerSettings {
 public:
  PopplerSettings() { globalParams = std::make_unique<GlobalParams>(); }
  ~PopplerSettings() { globalParams.reset(); }
  PopplerSettings(const PopplerSettings&) = delete;
  PopplerSettings& operator=(const PopplerSettings&) = delete;

 private:
  fontconfig::FontconfigUser fontconfig_;
};

void StartPopplerOnce() { static const PopplerSettings settings; }

/// The rendered rows without their padding.
std::string PackedRows(SplashBitmap& bitmap, int32_t components) {
  const size_t rowBytes = static_cast<size_t>(bitmap.getWidth()) * static_cast<size_t>(components);
  std::string samples(rowBytes * static_cast<size_t>(bitmap.getHeight()), '\0');
  for (int y = 0; y < bitmap.getHeight(); ++y) {
    const auto* row = bitmap.getDataPtr() + static_cast<ptrdiff_t>(y) * bitmap.getRowSize();
    std::copy_n(row, rowBytes,
                reinterpret_cast<unsigned char*>(samples.data()) + rowBytes * static_cast<size_t>(y));
  }
  return samples;
}

/// Renders the file's only page into the raster with poppler's Splash renderer, in the
/// request's colour model.
std::string RenderSinglePage(const Buffer& file, const RasterRequest& request) {
  StartPopplerOnce();
  auto* stream = new MemStream(reinterpret_cast<const char*>(file.getBuffer()), 0,
                               static_cast<Goffset>(file.getSize()), Object(objNull));
  PDFDoc pdf(stream);  // owns the stream
  if (!pdf.isOk() || pdf.getNumPages() < 1) Raise(ErrorCode::kBadArgument, "render: page not readable");
  const bool quarter = pdf.getPageRotate(1) % 180 != 0;
  const double pointsWide =
      quarter ? request.area.top - request.area.bottom : request.area.right - request.area.left;
  const double pointsHigh =
      quarter ? request.area.right - request.area.left : request.area.top - request.area.bottom;
  SplashColor paper;
  FillPaper(paper, request.components);
  SplashOutputDev output(ModeOf(request.components), 4, false, paper);
  output.setFontAntialias(true);
  output.setVectorAntialias(true);
  output.startDoc(&pdf);
  pdf.displayPageSlice(&output, 1, request.width * 72.0 / pointsWide, request.height * 72.0 / pointsHigh, 0,
                       true, false, false, 0, 0, request.width, request.height);
  SplashBitmap* bitmap = output.getBitmap();
  if (bitmap == nullptr || bitmap->getWidth() != request.width || bitmap->getHeight() != request.height)
    Raise(ErrorCode::kBadArgument, "render: renderer gave no image of the size asked");
  return PackedRows(*bitmap, request.components);
}

}  // namespace

std::string RenderPageArea(Document& document, NodeId page, const RasterRequest& request) {
  if (request.width <= 0 || request.height <= 0 || request.area.IsEmpty())
    Raise(ErrorCode::kBadArgument, "render: empty area");
  const std::shared_ptr<Buffer> file = SinglePageFile(document, page, request.area);
  return RenderSinglePage(*file, request);
}

}  // namespace standins::pdflib
