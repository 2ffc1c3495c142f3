#include "module/media/appearance.h"

#include <cmath>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/media/c3d_data.h"
#include "module/media/cos_builders.h"
#include "module/media/element_placement.h"
#include "module/media/host_holds.h"
#include "module/media/media_host_operations.h"
#include "module/media/path_text.h"
#include "module/media/play_icon.h"
#include "module/media/rich_media_data.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/records.h"
#include "platform/win/files.h"

namespace vlmx {

namespace {

/// Print and ReadOnly.
constexpr int32_t kAppearanceFlags = 68;
/// CopyToDocument's flag that copies what the object refers to.
constexpr bool kCopyIndirect = true;
/// Raised when the host gives no content.
constexpr pdf::ErrorCode kNoContent = 2;
/// Degrees to radians, as the appearance matrix computes it.
constexpr double kRadiansPerDegree = 0.017453292519444445;

pdf::Fixed HostFixed(double value) {
  return CallHost(pdf::PendSupport::FloatToFixed, static_cast<float>(value));
}

pdf::Object FixedArray(pdf::ObjDocument document, std::initializer_list<pdf::Fixed> values) {
  const pdf::Object array = cos::NewArray(document, false, static_cast<int32_t>(values.size()));
  for (const pdf::Fixed value : values) cos::Append(array, cos::FixedNumber(document, value));
  return array;
}

ContentObjectHold NewContentOrRaise() {
  ContentObjectHold content(CallHost(pdf::PageEditWrite::NewContent));
  if (content.Get().IsNone()) CallHost(pdf::CoreHFT::RaiseError, kNoContent);
  return content;
}

pdf::FixedRect AtOrigin(pdf::Annotation annotation, bool exchangeSides) {
  pdf::FixedRect r;
  CallHost(pdf::DocModel::AnnotationRect, annotation, &r);
  const pdf::Fixed width = r.right - r.left;
  const pdf::Fixed height = r.top - r.bottom;
  return exchangeSides ? pdf::FixedRect{0, width, height, 0} : pdf::FixedRect{0, height, width, 0};
}

/// The thin black frame just inside a box: a 1-point stroke from (left + 0.5, bottom + 0.5).
void AppendFrame(pdf::Content content, const pdf::FixedRect& box) {
  const pdf::Fixed half = CallHost(pdf::PendSupport::FixedDivide, pdf::kFixedOne, 2 * pdf::kFixedOne);
  PathText path;
  path.Rectangle(box.left + half, box.bottom + half, box.right - box.left - 2 * half,
                 box.top - box.bottom - 2 * half);
  const std::string& operators = path.Text();
  const ContentObjectHold frame(CallHost(pdf::PageEditWrite::NewPath, operators.data(),
                                         static_cast<int32_t>(operators.size()),
                                         pdf::PageEditRead::kPaintStroke));
  pdf::GraphicsState state;
  CallHost(pdf::PageEditWrite::DefaultGraphicsState, &state);
  state.strokeColor = {0, 0, 0, 0};
  state.strokeComponentCount = 3;
  state.lineWidth = pdf::kFixedOne;
  CallHost(pdf::PageEditWrite::SetGraphicsState, frame.Get(), &state);
  CallHost(pdf::PageEditWrite::InsertObject, content, pdf::kInsertLast, frame.Get());
}

pdf::FixedMatrix RotationMatrix(int16_t degrees) {
  const double theta = degrees * kRadiansPerDegree;
  const pdf::Fixed cosine = HostFixed(std::cos(theta));
  const pdf::Fixed sine = HostFixed(std::sin(theta));
  return {cosine, sine, -sine, cosine, 0, 0};
}

/// Runs the steps of an appearance writer inside a host frame; a host error makes the result false.
template <typename Steps>
bool AppearanceSteps(const char* where, Steps&& steps) {
  bool result = false;
  Swallow(ErrorKinds::Host, where, [&] {
    HostFrame frame;
    result = steps();
  });
  return result;
}

}  // namespace

pdf::Object MakeAppearanceForm(pdf::Content content, pdf::ObjDocument document, const pdf::FixedRect& box,
                               const pdf::FixedMatrix& matrix) {
  const pdf::Object stream = CallHost(media_ops::NewFormXObject, content, document);
  const pdf::Object dict = CallHost(pdf::PdfObj::StreamDictionary, stream);
  cos::Put(dict, "BBox", FixedArray(document, {box.left, box.bottom, box.right, box.top}));
  cos::Put(dict, "Matrix",
           FixedArray(document, {matrix.a, matrix.b, matrix.c, matrix.d, matrix.h, matrix.v}));
  const pdf::FixedMatrix identity;
  const ContentObjectHold form(CallHost(pdf::PageEditWrite::NewForm, stream, &identity));
  const pdf::FixedMatrix placed{pdf::kFixedOne, 0, 0, pdf::kFixedOne, box.left, box.bottom};
  CallHost(pdf::PageEditWrite::SetMatrix, form.Get(), &placed);
  return CallHost(pdf::PageEditRead::XObjectOf, form.Get());
}

bool InstallAppearance(pdf::Object annotDict, pdf::Object form, pdf::ObjDocument document) {
  if (!cos::IsDict(annotDict) || !cos::IsStream(form)) return false;
  cos::Put(annotDict, "F", cos::Int(document, kAppearanceFlags));
  pdf::Object ap = CallHost(pdf::PdfObj::DictGetByKey, annotDict, "AP");
  if (!cos::IsDict(ap)) {
    ap = cos::NewDict(document, false, 1);
    cos::Put(annotDict, "AP", ap);
  }
  if (CallHost(pdf::PdfObj::DocumentOf, form) != document)
    form = CallHost(pdf::PdfObj::CopyToDocument, form, document, kCopyIndirect);
  cos::Put(ap, "N", form);
  return true;
}

bool C3DData::SetAppearance(pdf::Annotation annotation, pdf::Object form) {
  const pdf::Object dict = CallHost(pdf::DocModel::AnnotationDictionary, annotation);
  if (!cos::IsDict(dict)) return false;
  return InstallAppearance(dict, form, CallHost(pdf::PdfObj::DocumentOf, dict));
}

bool CRichMediaData::SetAppearance(pdf::Object form) {
  return InstallAppearance(CallHost(pdf::DocModel::AnnotationDictionary, m_annotation), form, m_document);
}

bool C3DData::WriteAppearance(pdf::Annotation annotation, pdf::ContentObject poster, int16_t rotation) {
  return AppearanceSteps("C3DData::WriteAppearance", [&] {
    const pdf::Object dict = CallHost(pdf::DocModel::AnnotationDictionary, annotation);
    if (!cos::IsDict(dict)) return false;
    const pdf::ObjDocument document = CallHost(pdf::PdfObj::DocumentOf, dict);
    const ContentObjectHold content = NewContentOrRaise();
    const pdf::FixedRect target = AtOrigin(annotation, false);
    Placement placement;
    placement.target = &target;
    placement.rotation = rotation;
    placement.appendLast = m_bitmap == 0;
    placement.vMode = 2;
    pdf::FixedRect box;
    PlaceElement3D(poster, content.Get(), placement, nullptr, &box);
    const pdf::FixedMatrix shift{pdf::kFixedOne, 0, 0, pdf::kFixedOne, -box.left, -box.bottom};
    return SetAppearance(annotation, MakeAppearanceForm(content.Get(), document, box, shift));
  });
}

bool CRichMediaData::WriteAppearance(pdf::ContentObject poster) {
  return AppearanceSteps("CRichMediaData::WriteAppearance", [&] {
    const pdf::Object dict = CallHost(pdf::DocModel::AnnotationDictionary, m_annotation);
    if (!cos::IsDict(dict)) return false;
    const ContentObjectHold content = NewContentOrRaise();
    const pdf::FixedRect target = AtOrigin(m_annotation, m_rotation == 90 || m_rotation == 270);
    const bool posterMissing = !win::PathFileExistsW(m_posterPath);
    pdf::FixedRect box;
    PlaceElementStretched(poster, content.Get(), &target, posterMissing, 1.0, m_document, nullptr, &box);
    AppendFrame(content.Get(), box);
    DrawMediaPlayIcon(*this, content.Get());
    return SetAppearance(MakeAppearanceForm(content.Get(), m_document, box, RotationMatrix(m_rotation)));
  });
}

}  // namespace vlmx
