/*
 * Opens and closes the host side of one page record for the two passes that share it. The
 * structure pass pairs PreparePage with ReleasePage: it acquires both prints of the page, reads
 * the geometry and the Word set-up, and scales the shapes in place. The link pass pairs OpenPage
 * with ClosePage, which touch the output page alone. m_pageIndex must be set before either opening
 * call, since it picks the page, and both closing calls put it back to -1.
 */
#include "module/tagging/print/page_tag_record.h"

#include "module/capture/watermark_records.h"
#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/page_content_client.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/print_request.h"
#include "module/tagging/print/text_run_info.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/word/document.h"

namespace vlmx {

namespace {

/// The first PDF minor version whose pages get a structure tab order.
constexpr uint16_t kFirstMinorWithTabOrder = 5;
constexpr int32_t kWord2000 = 9;
constexpr uint16_t kLandscapeRotation = 90;
constexpr int32_t kLandscapeOrientation = 1;
constexpr bool kDirect = false;

/// Acquires a page and its content; the page is kept in `page` before the content is asked
/// for, so that a failure there still lets the release find it.
void AcquirePageOf(pdf::Document document, int32_t index, pdf::Page& page, pdf::Content& content) {
  page = CallHost(pdf::DocModel::AcquirePage, document, index);
  content = CallHost(pdf::PageEditContent::Acquire, page, g_pageContentClientId, 0);
}

/// Lets go of a page and its content; the content is written back first when asked.
void ReleasePageOf(pdf::Page& page, pdf::Content& content, bool writeBack) {
  if (!page.IsNone() && !content.IsNone()) {
    if (writeBack) CallHost(pdf::PageEditContent::WriteBack, page, g_pageContentClientId, 0);
    CallHost(pdf::PageEditContent::Release, page, g_pageContentClientId, 0);
  }
  // A page whose content could not be acquired is still held.
  if (!page.IsNone()) CallHost(pdf::DocModel::ReleasePage, page);
  // The handles belong to the caller and are cleared here, so a second release of the same pair
  // makes no host call.
  page = {};
  content = {};
}

/// Lets go of the comparison print's parsed pages: each page of it is read by the tagging of that
/// page alone, and nothing is written into it, so its pages need not wait for the document's close.
void ReleaseComparedPages() {
  // ReleaseParsedPages works on the whole comparison document, so ReleasePage calls this only
  // after releasing its own comparison content.
  const pdf::Document compared = PrintRequest().secondPdfDocument;
  if (!compared.IsNone()) CallHost(pdf::PageEditContent::ReleaseParsedPages, compared, g_pageContentClientId);
}

void PutStructureTabOrder(pdf::Page page) {
  // Only the minor version counts: with 4 the page dictionary stays as it is, with 5 or more it
  // gets Tabs = S, which makes tabbing follow the structure tree.
  if (PrintRequest().pdfVersionMinor < kFirstMinorWithTabOrder) return;
  const pdf::ObjDocument document = PrintRequest().pdfObjDocument;
  CallHost(pdf::PdfObj::DictPut, CallHost(pdf::DocModel::PageDictionary, page), MakeAtom("Tabs"),
           CallHost(pdf::PdfObj::NewName, document, kDirect, MakeAtom("S")));
}

template <typename Shape>
Shape* ShapeListOf(const std::vector<Shape*>& pages, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < pages.size() ? pages[static_cast<size_t>(index)]
                                                                 : nullptr;
}

// Changes the shapes themselves, which are shared with the preparation context, so a second call
// on the same list would scale them twice. A floating shape keeps a width besides its box, and
// both must change by the same factor.
void ScaleWidths(CShape* shape, float rx) {
  for (; shape != nullptr; shape = shape->m_nextShape) {
    shape->m_box[0] *= rx;
    shape->m_box[2] *= rx;
    if (auto* floating = dynamic_cast<CNonInlineShape*>(shape)) floating->m_width *= rx;
  }
}

void ScaleHeights(CShape* shape, float ry) {
  for (; shape != nullptr; shape = shape->m_nextShape) {
    shape->m_box[1] *= ry;
    shape->m_box[3] *= ry;
    if (auto* floating = dynamic_cast<CNonInlineShape*>(shape)) floating->m_height *= ry;
  }
}

}  // namespace

void ContentElementRef::Set(pdf::ContentObject text, int32_t run, float left, float top, float right,
                            float bottom) {
  if (text.IsNone()) return Reset();
  object = text;
  index = run;
  box[0] = left;
  box[1] = top;
  box[2] = right;
  box[3] = bottom;
}

void ContentElementRef::Reset() { *this = ContentElementRef{}; }

// Only corners are tested, with strict comparisons. For a stored box of left 0, top 10, right 10,
// bottom 0, the box (-5, 6)-(15, 4) crosses it but has no corner inside, so the result is false.
// The reset state, with all sides -1, contains no point.
bool ContentElementRef::HasCornerInside(float x0, float y0, float x1, float y1) const {
  const auto inside = [&](float x, float y) { return box[0] < x && x < box[2] && box[3] < y && y < box[1]; };
  return inside(x0, y0) || inside(x1, y1) || inside(x0, y1) || inside(x1, y0);
}

PageTagRecord::~PageTagRecord() { FreeRaster(); }

void PageTagRecord::PreparePage() {
  const CConversionContext& request = PrintRequest();
  const DocPrepContext& preparation = PrintPreparation();
  if (request.settings.wordMajorVersion >= kWord2000) word::Document(preparation.document).UndoClear();
  AcquireComparisonPage();
  AcquireOutputPage();
  if (m_outputContent.IsNone()) m_outputContent = CallHost(pdf::PageEditWrite::NewContent);
  PutStructureTabOrder(m_page);
  // Geometry comes before the Word set-up: it resets the Word page size to -1, and
  // ReadSectionPageSetup then fills it in for custom paper. The other way round the size would be
  // lost and no shape rescaled.
  ReadPageGeometry();
  // Portrait is what remains when no section is found or Word fails before giving the orientation,
  // as ReadSectionPageSetup swallows its errors.
  m_orientation = 0;
  ReadSectionPageSetup();
  // Needs the results of both reads above. Only the record changes, and a page already turned, say
  // by 270, keeps its own value.
  if (m_rotation == 0 && m_orientation == kLandscapeOrientation) m_rotation = kLandscapeRotation;
  TakePageShapes();
  RescaleShapesForCustomPaper();
  AllocateRaster();
}

void PageTagRecord::AcquireComparisonPage() {
  AcquirePageOf(PrintRequest().secondPdfDocument, m_pageIndex, m_comparePage, m_compareContent);
}

void PageTagRecord::AcquireOutputPage() {
  AcquirePageOf(PrintRequest().pdfDocument, m_pageIndex, m_page, m_pageContent);
}

void PageTagRecord::ReadPageGeometry() {
  m_rotation = static_cast<uint16_t>(CallHost(pdf::DocModel::Rotation, m_page));
  pdf::FixedRect media;
  CallHost(pdf::DocModel::MediaBox, m_page, &media);
  m_pageHeight = static_cast<int32_t>(FixedToPoints(media.top));
  m_pageWidth = static_cast<int32_t>(FixedToPoints(media.right));
  m_wordPageHeight = -1;
  m_wordPageWidth = -1;
}

void PageTagRecord::TakePageShapes() {
  const DocPrepContext& preparation = PrintPreparation();
  m_inlineShapes = ShapeListOf(preparation.inlineShapePages, m_pageIndex);
  m_floatingShapes = ShapeListOf(preparation.floatingShapePages, m_pageIndex);
  m_watermarkInfo = preparation.watermarkInfo.get();
  m_backgroundInfo = preparation.backgroundInfo.get();
}

void PageTagRecord::RescaleShapesForCustomPaper() {
  // Both sizes stay -1 unless the section uses custom paper, and a zero would be a divisor below.
  if (m_wordPageHeight == -1 || m_wordPageWidth == -1 || m_wordPageHeight == 0 || m_wordPageWidth == 0)
    return;
  const float ry = static_cast<float>(m_pageHeight) / static_cast<float>(m_wordPageHeight);
  // With a printed width of 600 points and a Word width of 800, rx is 0.75 and a left edge at 80
  // moves to 60.
  const float rx = static_cast<float>(m_pageWidth) / static_cast<float>(m_wordPageWidth);
  if (m_pageHeight < m_wordPageHeight) {
    ScaleHeights(m_inlineShapes, ry);
    ScaleHeights(m_floatingShapes, ry);
  }
  ScaleWidths(m_inlineShapes, rx);
  ScaleWidths(m_floatingShapes, rx);
}

void PageTagRecord::ReleasePage() {
  m_pageIndex = -1;
  // Noted first, because ReleasePageOf clears the handle.
  const bool compared = !m_compareContent.IsNone();
  ReleasePageOf(m_comparePage, m_compareContent, false);
  ReleasePageOf(m_page, m_pageContent, false);
  FreeRaster();
  if (compared) ReleaseComparedPages();
  if (!m_outputContent.IsNone()) CallHost(pdf::PageEditRead::Release, m_outputContent);
  m_outputContent = {};
}

void PageTagRecord::OpenPage() {
  m_runsChanged = false;
  AcquireOutputPage();
  PutStructureTabOrder(m_page);
  ReadPageGeometry();
}

void PageTagRecord::ClosePage() {
  m_pageIndex = -1;
  ReleasePageOf(m_page, m_pageContent, true);
}

void PageTagRecord::WriteArtifactBBoxes() {
  WriteArtifactBBox(m_headerArtifact);
  WriteArtifactBBox(m_footerArtifact);
  WriteArtifactBBox(m_watermarkArtifact);
}

bool PageTagRecord::ShouldRunRegionPass() const {
  if (m_floatingShapes == nullptr || m_footerArtifact.IsNone() || m_orientation != kLandscapeOrientation)
    return true;
  // Margins are 16.16 fixed, so 4718592 is 72 points. The band is measured from the page's right
  // edge: with a width of 612, a shape whose left edge is at 550 leaves 62 points, which is within
  // 72, and the pass is refused.
  const float bottomMargin = static_cast<float>(m_bottomMargin) / 65536.0f;
  for (const CShape* shape = m_floatingShapes; shape != nullptr; shape = shape->m_nextShape)
    if (bottomMargin >= static_cast<float>(m_pageWidth) - shape->m_box[0]) return false;
  return true;
}

void WriteArtifactBBox(pdf::ContentObject container) {
  if (container.IsNone()) return;
  pdf::FixedRect box;
  CallHost(pdf::PageEditRead::BoundingBox, container, &box);
  const pdf::ObjDocument document = PrintRequest().pdfObjDocument;
  const pdf::Object array = CallHost(pdf::PdfObj::NewArray, document, kDirect, 4);
  const pdf::Fixed sides[] = {box.left, box.bottom, box.right, box.top};
  for (int32_t i = 0; i < 4; ++i)
    CallHost(pdf::PdfObj::ArrayInsert, array, i,
             CallHost(pdf::PdfObj::NewFixed, document, kDirect, sides[i]));
  pdf::Object properties;
  // The array is attached only when the host hands back the container's properties; otherwise the
  // container gets no BBox.
  if (!CallHost(pdf::PageEditRead::ContainerProperties, container, &properties, 0)) return;
  CallHost(pdf::PdfObj::DictPut, properties, MakeAtom("BBox"), array);
}

}  // namespace vlmx
