#include "module/include/hft_table.h"
#include "module/media/c3d_data.h"
#include "module/media/rich_media_data.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/shape_geometry.h"
#include "module/structmodel/shapes.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

constexpr bool kDirect = false;
constexpr bool kIndirectAttribute = true;
/// The media annotation is moved only when its size stays within 5 points.
constexpr int32_t kCheckSize = 1;

enum Side { kLeft, kTop, kRight, kBottom };

/// A float in points as 16.16: v × 65536 in single precision, then + 0.5 and truncated.
pdf::Fixed F(float value) {
  const float scaled = value * 65536.0f;
  return static_cast<pdf::Fixed>(static_cast<double>(static_cast<int32_t>(scaled)) + 0.5);
}

pdf::Object Number(pdf::Fixed value) {
  return CallHost(pdf::PdfObj::NewFixed, CurrentObjDocument(), kDirect, value);
}

pdf::Object NewLayoutObject() {
  pdf::Object attribute;
  CallHost(pdf::StructWrite::CreateAttributeObject, CurrentElementCreation().document, GetLayoutAtom(),
           kIndirectAttribute, &attribute);
  return attribute;
}

void Put(pdf::Object dictionary, const char* key, pdf::Object value) {
  CallHost(pdf::PdfObj::DictPut, dictionary, MakeAtom(key), value);
}

/// A box side that no page content gave a value.
constexpr float kNoValue = -1.0f;

bool BoxKnown(const float box[4]) {
  return !(box[kLeft] == kNoValue && box[kTop] == kNoValue && box[kRight] == kNoValue &&
           box[kBottom] == kNoValue);
}

/// The annotation that shows a 3D model or a media player in place of the shape's printed
/// object; none for other shapes.
pdf::Annotation ReplacingAnnotation(const CShape& shape) {
  if (shape.m_3dData && !shape.m_3dData->m_annotation.IsNone()) return shape.m_3dData->m_annotation;
  if (shape.m_richMedia && !shape.m_richMedia->m_annotation.IsNone()) return shape.m_richMedia->m_annotation;
  return {};
}

/// A shape whose element holds no page content (its printed object gave way to an annotation)
/// takes the box where the annotation was placed, in PDF page coordinates like a content box.
void TakeAnnotationBox(CShape& shape) {
  if (BoxKnown(shape.m_box)) return;
  const pdf::Annotation annotation = ReplacingAnnotation(shape);
  if (annotation.IsNone()) return;
  pdf::FixedRect rect;
  CallHost(pdf::DocModel::AnnotationRect, annotation, &rect);
  shape.m_box[kLeft] = pdf::FixedToFloat(rect.left);
  shape.m_box[kTop] = pdf::FixedToFloat(rect.top);
  shape.m_box[kRight] = pdf::FixedToFloat(rect.right);
  shape.m_box[kBottom] = pdf::FixedToFloat(rect.bottom);
}

void PutBBox(pdf::Object layout, const float box[4]) {
  const pdf::Object bbox = CallHost(pdf::PdfObj::NewArray, CurrentObjDocument(), kDirect, 4);
  const float order[4] = {box[kLeft], box[kBottom], box[kRight], box[kTop]};
  for (int32_t i = 0; i < 4; ++i) CallHost(pdf::PdfObj::ArrayInsert, bbox, i, Number(F(order[i])));
  Put(layout, "BBox", bbox);
}

/// A box still unknown is left out rather than written as -1 on every side.
void PutBBoxAndPlacement(pdf::Object layout, const float box[4], const char* placement) {
  if (BoxKnown(box)) PutBBox(layout, box);
  Put(layout, "Placement",
      CallHost(pdf::PdfObj::NewName, CurrentObjDocument(), kDirect, MakeAtom(placement)));
}

pdf::Object ArrayOfAttributes(const std::vector<pdf::Object>& attributes) {
  const auto count = static_cast<int32_t>(attributes.size());
  const pdf::Object array = CallHost(pdf::PdfObj::NewArray, CurrentObjDocument(), kDirect, count);
  for (int32_t i = 0; i < count; ++i) CallHost(pdf::PdfObj::ArrayInsert, array, i, attributes[i]);
  return array;
}

void WriteAltText(const CShape& shape) {
  if (shape.m_altText.empty()) return;
  std::string bytes = "\xFE\xFF";
  for (const char16_t unit : shape.m_altText) {
    bytes.push_back(static_cast<char>(unit >> 8));
    bytes.push_back(static_cast<char>(unit & 0xFF));
  }
  bytes.append(2, '\0');
  CallHost(pdf::StructWrite::SetAltText, shape.m_element, bytes.data(), static_cast<int32_t>(bytes.size()));
}

void MoveMediaAnnotations(CNonInlineShape& shape, const PageTagRecord& page) {
  const float* b = shape.m_box;
  const pdf::FixedRect rect{F(b[kLeft]), F(b[kTop]), F(b[kRight]), F(b[kBottom])};
  const auto height = static_cast<float>(page.m_pageHeight);
  if (shape.m_3dData) shape.m_3dData->UpdateAnnotRect(rect, page.m_page, height, kCheckSize);
  if (shape.m_richMedia) shape.m_richMedia->UpdateAnnotRect(rect, page.m_page, height, kCheckSize);
}

}  // namespace

void WriteLayoutAttributes(CInlineShape& shape) {
  shape.m_pdfDocument = CurrentObjDocument();
  const pdf::Object layout = NewLayoutObject();
  shape.m_attributeObjects.push_back(layout);
  ComputeBoxFromContent(shape);
  TakeAnnotationBox(shape);
  PutBBoxAndPlacement(layout, shape.m_box, "Inline");
  shape.m_attributeValue = ArrayOfAttributes(shape.m_attributeObjects);
  WriteAltText(shape);
}

void WriteLayoutAttributes(CNonInlineShape& shape, const PageTagRecord& page) {
  shape.m_pdfDocument = CurrentObjDocument();
  ComputeBoxFromContent(shape);
  TakeAnnotationBox(shape);
  MoveMediaAnnotations(shape, page);
  if (shape.m_isTextBox != 0) return;
  const pdf::Object layout = NewLayoutObject();
  shape.m_attributeValue = layout;
  PutBBoxAndPlacement(layout, shape.m_box, "Block");
  // The indents are measured from the box as well.
  if (!BoxKnown(shape.m_box)) return;
  Put(layout, "StartIndent", Number(F(shape.m_box[kLeft]) - shape.m_leftMarginOffset));
  Put(layout, "EndIndent",
      Number(F(static_cast<float>(page.m_pageWidth) - shape.m_box[kRight]) - shape.m_rightMarginOffset));
}

}  // namespace vlmx
