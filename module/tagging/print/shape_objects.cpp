/*
 * Sorts the printed objects of a page into the shapes they were drawn for and hangs the result in
 * the structure tree. An object's box is turned into top-down coordinates, a shape is looked up by
 * it, and a copy of the object goes into a marked-content container. The page record carries the
 * current element and container from one call to the next, so consecutive objects of one shape
 * share a container. MatchFloatingShapeOutline replaces a floating shape's box, which affects only
 * the lookups made after it.
 */
#include "module/tagging/print/shape_objects.h"

#include <algorithm>
#include <cmath>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/media/annot_placement.h"
#include "module/media/c3d_data.h"
#include "module/media/rich_media_annotation.h"
#include "module/media/rich_media_data.h"
#include "module/media/three_d_annotation.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/shape_geometry.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/filled_paragraphs.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/workflow/file_paths.h"
#include "platform/com/error.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/records.h"
#include "platform/pdf/struct_write.h"
#include "platform/word/document.h"
#include "platform/word/notes.h"

namespace vlmx {

namespace {

constexpr int32_t kCopyWithContents = 2;
constexpr bool kInline = true;
/// An outline matches a shape of its size within these points, smaller and larger.
constexpr double kOutlineShortfall = 3.0;
constexpr double kOutlineExcess = 7.0;
/// A matched outline's box is grown by this on every side.
constexpr float kOutlineGrowth = 1.0f;

/// A box in top-down page coordinates: y grows downwards, top < bottom.
struct PageBox {
  float left, top, right, bottom;
};

// Fixed numbers carry 16 fraction bits: 98304 becomes 1.5 points. The division is done in double
// so that precision is lost only once, in the final narrowing.
float Points(pdf::Fixed value) { return static_cast<float>(static_cast<double>(value) / 65536.0); }

/// A PDF box of the page in top-down coordinates, by the record's rotation.
PageBox TopDown(const PageTagRecord& record, const pdf::FixedRect& box) {
  const float l = Points(box.left), t = Points(box.top), r = Points(box.right), b = Points(box.bottom);
  const auto h = static_cast<float>(record.m_pageHeight), w = static_cast<float>(record.m_pageWidth);
  // PDF's y grows upwards, so a box has top above bottom. With left 72, top 700, right 172, bottom
  // 650 on a page 792 high and 612 wide, rotation 0 gives (72, 92, 172, 142), rotation 90 gives
  // (650, 72, 700, 172) and rotation 270 gives (92, 440, 142, 540).
  switch (record.m_rotation) {
    case 0:
      return {l, h - t, r, h - b};
    case 90:
      return {b, l, t, r};
    case 270:
      return {h - t, w - r, h - b, w - l};
    default:
      return {l, t, r, b};
  }
}

pdf::FixedRect BoxOf(pdf::ContentObject object) {
  pdf::FixedRect box;
  CallHost(pdf::PageEditRead::BoundingBox, object, &box);
  return box;
}

pdf::Object PageDictionary(const PageTagRecord& record) {
  return CallHost(pdf::DocModel::PageDictionary, record.m_page);
}

/// The first shape of the list that takes the box: the box inside a shape first, then a corner
/// of it inside one.
template <typename Fits>
CShape* FindShape(CShape* first, const PageBox& box, Fits&& fits) {
  // The whole list is searched for full containment before corners count, so a later shape that
  // holds the box beats an earlier one that only touches a corner of it.
  for (const bool anyCorner : {false, true})
    for (CShape* shape = first; shape != nullptr; shape = shape->m_nextShape)
      if (fits(*shape) && RectOverlapsBox(*shape, box.left, box.top, box.right, box.bottom, anyCorner))
        return shape;
  return nullptr;
}

// Data alone is not enough: until its annotation exists, the shape is treated as having none and
// its printed object is kept.
bool HasAnnotation(const C3DData* data) { return data != nullptr && !data->m_annotation.IsNone(); }
bool HasAnnotation(const CRichMediaData* data) { return data != nullptr && !data->m_annotation.IsNone(); }

// A target without an annotation does not count, because the Link element would then have no
// annotation to refer to.
bool LinkAnnotated(const CShape& shape) {
  return !shape.m_link.m_target.empty() && !shape.m_link.m_annotation.IsNone();
}

void AppendMarkedContent(const PageTagRecord& record, pdf::Element element, pdf::ContentObject container) {
  CallHost(pdf::StructWrite::InsertMarkedContentKid, element, PageDictionary(record), container,
           pdf::kInsertLast);
}

void AppendAnnotationReference(const PageTagRecord& record, pdf::Element element,
                               pdf::Annotation annotation) {
  CallHost(pdf::StructWrite::InsertObjectReferenceKid, element, PageDictionary(record),
           CallHost(pdf::DocModel::AnnotationDictionary, annotation), pdf::kInsertLast);
}

void Append(pdf::Content content, pdf::ContentObject object) {
  CallHost(pdf::PageEditWrite::InsertObject, content, pdf::kInsertLast, object);
}

pdf::ContentObject NewShapeContainer(const char* tag, pdf::Content content) {
  const pdf::ContentObject container =
      CallHost(pdf::PageEditWrite::NewContainer, MakeAtom(tag), pdf::Object(), kInline);
  CallHost(pdf::PageEditWrite::SetContainerContent, container, content);
  return container;
}

/// The annotations' size check is made unless the document's comments become annotations too,
/// which may overlap the shape.
int32_t CheckAnnotationSize() {
  const CConversionContext& request = *g_pConversionContext;
  if (!request.docPrep || !request.docPrep->document) throw com::Error(com::E_POINTER, "no Word document");
  const word::Document document(request.docPrep->document);
  // Gives 0 only when the document has comments and settings.comments is 0. A document without
  // comments gives 1 whatever the setting.
  return document.Comments().Count() == 0 || request.settings.comments != 0 ? 1 : 0;
}

// Plain also covers an object that joins the open container, since the kind is decided only when a
// new container is made.
enum class InlineKind { Plain, ThreeD, Media };

/// The first object of an inline shape on the page: its element goes under the paragraph, with
/// its Link, 3D or media kids. The annotation rectangle is the matched printed object's box.
void AttachInlineShape(PageTagRecord& record, CShape& shape, InlineKind kind,
                       const pdf::FixedRect& objectBox) {
  // The parent must not be null, which the caller checks. The caller also tests m_attached, so
  // that the shape's element becomes a kid of its parent only once however many objects the shape
  // has.
  CallHost(pdf::StructWrite::InsertKid, shape.m_parent->m_element, shape.m_element, pdf::kInsertLast);
  if (LinkAnnotated(shape)) {
    CallHost(pdf::StructWrite::InsertKid, shape.m_element, shape.m_link.m_element, pdf::kInsertLast);
    AppendAnnotationReference(record, shape.m_link.m_element, shape.m_link.m_annotation);
  }
  const auto height = static_cast<float>(record.m_pageHeight);
  if (kind == InlineKind::ThreeD) {
    shape.m_3dData->UpdateAnnotRect(objectBox, record.m_page, height, CheckAnnotationSize());
    CallHost(pdf::StructWrite::InsertKid, shape.m_element, shape.m_3dData->m_element, pdf::kInsertLast);
    AppendAnnotationReference(record, shape.m_3dData->m_element, shape.m_3dData->m_annotation);
  }
  if (kind == InlineKind::Media) {
    shape.m_richMedia->UpdateAnnotRect(objectBox, record.m_page, height, CheckAnnotationSize());
    AppendAnnotationReference(record, shape.m_richMedia->m_element, shape.m_richMedia->m_annotation);
  }
  // The parent may be something other than a paragraph; the cast then gives null and nothing is
  // marked.
  if (auto* paragraph = dynamic_cast<CParagraph*>(shape.m_parent)) MarkParagraphFilled(*paragraph);
  shape.m_attached = 1;
}

// Leaves the shape as the record's current one. The next object compares its shape's element with
// m_currentElement to decide whether it may go into the same container.
void SetCurrent(PageTagRecord& record, CShape& shape, pdf::ContentObject container) {
  record.m_currentElement = shape.m_element;
  record.m_currentContainer = container;
  record.m_lastTaggedElement = &shape;
  shape.m_pdfDocument = g_pConversionContext->pdfObjDocument;
}

/// Writes a floating shape's 3D annotation, once; false when none could be made, so that the
/// printed object stays on the page.
bool Place3DAnnotation(PageTagRecord& record, CNonInlineShape& shape) {
  C3DData& data = *shape.m_3dData;
  // A later object of the same shape ends here: true again keeps its printed copy off the page,
  // and no second reference is appended.
  if (data.m_written != 0) return true;
  // A failed annotation leaves the printed object on the page rather than nothing at all.
  Swallow(ErrorKinds::Any, "TagFloatingShapeObject", [&] {
    Write3DAnnotation(data, record.m_page, static_cast<float>(record.m_pageHeight), shape.m_3dControl);
  });
  // The annotation handle decides the result, not whether an error was swallowed above.
  if (data.m_annotation.IsNone()) return false;
  AppendAnnotationReference(record, data.m_element, data.m_annotation);
  return true;
}

/// Builds a floating shape's rich-media annotation, once; false when none could be made.
bool PlaceMediaAnnotation(PageTagRecord& record, CNonInlineShape& shape) {
  CRichMediaData& media = *shape.m_richMedia;
  // Built once: a later object of the shape finds the annotation, or the failed attempt, whose
  // poster file may be gone by then.
  if (!media.m_page.IsNone()) return !media.m_annotation.IsNone();
  // Set before the attempt, so that the page handle marks the annotation as tried even when
  // building it throws.
  media.m_page = record.m_page;
  const auto& texts = shape.m_mediaTexts;
  Swallow(ErrorKinds::Any, "TagFloatingShapeObject", [&] {
    ComputeAnnotPlacement(media, texts[media_text::Player], texts[media_text::Media], texts[media_text::Skin],
                          texts[media_text::Poster], shape.m_pageHeight);
    BuildRichMediaAnnot(media);
  });
  // The poster is an input of the build, so it can go only afterwards. Errors above are swallowed,
  // so this is reached after a failed build too.
  if (shape.m_deletePoster != 0 && !texts[media_text::Poster].empty())
    DeleteFileIfExists(texts[media_text::Poster]);
  if (media.m_annotation.IsNone()) return false;
  AppendAnnotationReference(record, media.m_element, media.m_annotation);
  return true;
}

/// A floating shape's new container in the page, under its Link element when the shape links.
void PlaceFloatingContainer(PageTagRecord& record, CNonInlineShape& shape, pdf::ContentObject container) {
  Append(record.m_outputContent, container);
  if (!shape.m_link.m_target.empty() && shape.m_link.m_annotation.IsNone()) {
    shape.CreateLinkAnnotation(record.m_page, static_cast<float>(record.m_pageHeight));
    // When no annotation came out, the container falls through to the shape's own element and its
    // content stays tagged.
    if (!shape.m_link.m_annotation.IsNone()) {
      AppendMarkedContent(record, shape.m_link.m_element, container);
      AppendAnnotationReference(record, shape.m_link.m_element, shape.m_link.m_annotation);
      return;
    }
  }
  AppendMarkedContent(record, shape.m_element, container);
}

}  // namespace

bool TagInlineShapeObject(PageTagRecord& record, pdf::ContentObject object) {
  // Kept beyond the lookup, because a 3D or media annotation takes its rectangle from this box.
  const pdf::FixedRect objectBox = BoxOf(object);
  CShape* found = FindShape(record.m_inlineShapes, TopDown(record, objectBox),
                            [](const CShape& s) { return s.m_closed == 0; });
  if (found == nullptr) return false;
  CShape& shape = *found;
  const pdf::ContentObject copy = CallHost(pdf::PageEditWrite::CopyObject, object, kCopyWithContents);
  InlineKind kind = InlineKind::Plain;
  pdf::ContentObject container;
  // The shape is still the current one, so the copy joins its container: three paths in a row give
  // one container and one marked-content kid. If that container was withheld from the page for an
  // annotation, the copy stays off the page with it.
  if (record.m_currentElement == pdf::Object(shape.m_element)) {
    container = record.m_currentContainer;
    Append(CallHost(pdf::PageEditRead::ContainerContent, container), copy);
  } else {
    const pdf::Content content = CallHost(pdf::PageEditWrite::NewContent);
    container = NewShapeContainer("InlineShape", content);
    // 3D comes before media. In both cases the container is never added to the page content, which
    // is how the annotation takes the printed object's place.
    if (HasAnnotation(shape.m_3dData.get())) {
      kind = InlineKind::ThreeD;
    } else if (HasAnnotation(shape.m_richMedia.get())) {
      kind = InlineKind::Media;
    } else {
      Append(record.m_outputContent, container);
      AppendMarkedContent(record, LinkAnnotated(shape) ? shape.m_link.m_element : shape.m_element, container);
      Append(content, copy);
    }
  }
  record.m_currentElement = shape.m_element;
  record.m_currentContainer = container;
  // A shape that comes up again after another element was current gets a new container but is not
  // attached twice. Without a parent, its element is not inserted here at all.
  if (shape.m_attached == 0 && shape.m_parent != nullptr) AttachInlineShape(record, shape, kind, objectBox);
  shape.m_empty = 0;
  SetCurrent(record, shape, container);
  return true;
}

bool TagFloatingShapeObject(PageTagRecord& record, pdf::ContentObject object) {
  // Text boxes are left out. The casts rely on this list holding only CNonInlineShape objects.
  CShape* found = FindShape(record.m_floatingShapes, TopDown(record, BoxOf(object)), [](const CShape& s) {
    return s.m_closed == 0 && static_cast<const CNonInlineShape&>(s).m_isTextBox == 0;
  });
  if (found == nullptr) return false;
  auto& shape = static_cast<CNonInlineShape&>(*found);
  const pdf::ContentObject copy = CallHost(pdf::PageEditWrite::CopyObject, object, kCopyWithContents);
  pdf::ContentObject container;
  if (record.m_currentElement == pdf::Object(shape.m_element)) {
    container = record.m_currentContainer;
    Append(CallHost(pdf::PageEditRead::ContainerContent, container), copy);
  } else {
    const pdf::Content content = CallHost(pdf::PageEditWrite::NewContent);
    container = NewShapeContainer("Shape", content);
    // Unlike for inline shapes, the annotation is made here, at the shape's first object. A shape
    // with 3D data does not fall back to media when its 3D annotation fails; it keeps the printed
    // object instead.
    const bool annotated = shape.m_3dData != nullptr ? Place3DAnnotation(record, shape)
                           : shape.m_richMediaFlag != 0 && shape.m_richMedia != nullptr
                               ? PlaceMediaAnnotation(record, shape)
                               : false;
    // With an annotation, the container stays off the page yet still becomes the current one
    // below, so the objects of the shape that follow directly are dropped with it.
    if (!annotated) {
      PlaceFloatingContainer(record, shape, container);
      Append(content, copy);
    }
  }
  shape.m_empty = 0;
  SetCurrent(record, shape, container);
  return true;
}

void MatchFloatingShapeOutline(PageTagRecord& record, pdf::ContentObject comparePath) {
  const pdf::FixedRect fixed = BoxOf(comparePath);
  // On a page turned by a quarter, width and height swap before they are compared with the shape's
  // size: at rotation 90 a box 100 wide and 50 high is measured as 50 by 100.
  const bool turned = record.m_rotation == 90 || record.m_rotation == 270;
  const PageBox raw{Points(fixed.left), Points(fixed.top), Points(fixed.right), Points(fixed.bottom)};
  const PageBox measured = turned ? TopDown(record, fixed) : raw;
  // Absolute values are needed because the raw box has its top above its bottom while the turned
  // one has them the other way round.
  const double width = std::fabs(measured.right - measured.left);
  const double height = std::fabs(measured.top - measured.bottom);
  pdf::GraphicsState state;
  CallHost(pdf::PageEditRead::GraphicsStateOf, comparePath, &state);
  // The shift keeps only the whole part of each fixed-point component. Red and green must reach
  // 1.0, so 0.99 fails, while a blue of 0.5 still counts as 0.
  const bool yellow =
      state.strokeColor[0] >> 16 == 1 && state.strokeColor[1] >> 16 == 1 && state.strokeColor[2] >> 16 == 0;
  if (!yellow ||
      (CallHost(pdf::PageEditRead::PathPaintFlags, comparePath) & pdf::PageEditRead::kPaintStroke) == 0)
    return;
  const PageBox box = TopDown(record, fixed);
  for (CShape* s = record.m_floatingShapes; s != nullptr; s = s->m_nextShape) {
    auto& shape = static_cast<CNonInlineShape&>(*s);
    if (shape.m_taggingPassFlag == 0) {
      // A shape 200 points wide takes outlines from 197 to 207 points wide, both ends included,
      // and the height must fit in the same way.
      const bool fits =
          shape.m_width - kOutlineShortfall <= width && width <= shape.m_width + kOutlineExcess &&
          shape.m_height - kOutlineShortfall <= height && height <= shape.m_height + kOutlineExcess;
      if (!fits) continue;
      shape.m_box[0] = box.left - kOutlineGrowth;
      shape.m_box[1] = box.top - kOutlineGrowth;
      shape.m_box[2] = box.right + kOutlineGrowth;
      shape.m_box[3] = box.bottom + kOutlineGrowth;
      // Takes the shape out of later matching, so that a second outline of the same size can go to
      // the next shape of that size.
      shape.m_taggingPassFlag = 1;
      return;
    }
    // The path lies within a shape that already has its outline, so the search stops before a
    // later shape of similar size can claim it.
    if (RectInsideBox(shape, box.left, box.top, box.right, box.bottom)) return;
  }
}

void ContainerDrawingBox(PageTagRecord&, pdf::ContentObject container, pdf::FixedRect& rect) {
  const pdf::Content content = CallHost(pdf::PageEditRead::ContainerContent, container);
  // The first drawing replaces the caller's rectangle instead of being joined to it, so old values
  // in `rect` do not widen the result.
  bool first = true;
  for (int32_t i = 0, n = CallHost(pdf::PageEditRead::ObjectCount, content); i < n; ++i) {
    const pdf::ContentObject object = CallHost(pdf::PageEditRead::ObjectAt, content, i);
    const pdf::ContentKind kind = CallHost(pdf::PageEditRead::Kind, object);
    // Nested containers are skipped as well, not searched for drawings inside them.
    if (kind != pdf::ContentKind::Path && kind != pdf::ContentKind::Image) continue;
    const pdf::FixedRect box = BoxOf(object);
    // Still in PDF coordinates, so the union takes the larger top and the smaller bottom: (10, 50,
    // 40, 20) and (30, 80, 60, 40) give (10, 80, 60, 20).
    rect = first ? box
                 : pdf::FixedRect{std::min(rect.left, box.left), std::max(rect.top, box.top),
                                  std::max(rect.right, box.right), std::min(rect.bottom, box.bottom)};
    first = false;
  }
}

}  // namespace vlmx
