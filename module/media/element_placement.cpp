/*
 * Copies an image or form element into a content with a new matrix and opacity. The element's box
 * comes from its XObject; the placement settings and that box give the matrix, and InsertCopy then
 * makes the copy, sets its matrix and graphics state, and inserts it. One entry point joins the
 * computed matrix with the copy's own, the other replaces the copy's matrix with the target's
 * extents. Sizes are worked out in floating point and turned into the host's 16.16 numbers at the
 * end.
 */
#include "module/media/element_placement.h"

#include <algorithm>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/media/cos_builders.h"
#include "module/media/host_holds.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/records.h"

namespace vlmx {

namespace {

/// Raised for an element that is neither an image nor a form.
constexpr pdf::ErrorCode kNotImageOrForm = 0x40100002;
/// CopyObject's mode that copies what the object holds as well.
constexpr int32_t kDeepCopy = 2;

double HostPoints(pdf::Fixed value) { return CallHost(pdf::PendSupport::FixedToFloat, value); }
pdf::Fixed HostFixed(float value) { return CallHost(pdf::PendSupport::FloatToFixed, value); }

// The host error raised for another kind leaves the function, so XObjectOf is reached for images
// and forms alone. A stream is swapped for its dictionary, because ReadFixedArray accepts nothing
// but a dictionary.
pdf::Object XObjectDictionary(pdf::ContentObject element) {
  const pdf::ContentKind kind = CallHost(pdf::PageEditRead::Kind, element);
  if (kind != pdf::ContentKind::Image && kind != pdf::ContentKind::Form)
    CallHost(pdf::CoreHFT::RaiseError, kNotImageOrForm);
  const pdf::Object xobject = CallHost(pdf::PageEditRead::XObjectOf, element);
  return cos::IsStream(xobject) ? CallHost(pdf::PdfObj::StreamDictionary, xobject) : xobject;
}

/// The entries of an array of exactly `count` elements as 16.16, or nothing.
bool ReadFixedArray(pdf::Object dict, const char* key, int32_t count, pdf::Fixed* values) {
  if (!cos::IsDict(dict)) return false;
  const pdf::Object array = CallHost(pdf::PdfObj::DictGetByKey, dict, key);
  // The type is tested before the length, which is an array call. Both tests come before the first
  // write, so on false the caller's values are untouched.
  if (CallHost(pdf::PdfObj::Type, array) != pdf::ObjectType::Array || cos::Length(array) != count)
    return false;
  for (int32_t i = 0; i < count; ++i)
    values[i] = CallHost(pdf::PdfObj::FixedValue, CallHost(pdf::PdfObj::ArrayGet, array, i));
  return true;
}

struct Extent {
  double width = 0;
  double height = 0;
};

// The edges are subtracted in 16.16, where the difference is exact, before the conversion to
// points.
Extent ExtentOf(const pdf::FixedRect& rect) {
  return {HostPoints(rect.right - rect.left), HostPoints(rect.top - rect.bottom)};
}

FloatMatrix Translation(double e, double f) {
  return {1, 0, 0, 1, static_cast<float>(e), static_cast<float>(f)};
}

// Quarter turns are counterclockwise: at 90 the point (1, 0) goes to (0, 1). The entries are
// written out, which keeps them exact. Any other angle, 360 and -90 included, gives the identity.
FloatMatrix Rotation(int16_t degrees) {
  switch (degrees) {
    case 90:
      return {0, 1, -1, 0, 0, 0};
    case 180:
      return {-1, 0, 0, -1, 0, 0};
    case 270:
      return {0, -1, 1, 0, 0, 0};
    default:
      return {};
  }
}

/// An alignment mode as 0 (start), 1 (centre) or 2 (end), with "fit" and unknown modes read as
/// the rotation's table says.
int32_t HorizontalStep(int16_t mode, int16_t rotation) {
  // Outside 0 to 2, both step functions choose the value that makes the target's share in
  // PlacementMatrix zero. At 270 the horizontal step is 2, and 2 - 2 leaves nothing to add to the
  // target's edge.
  if (mode >= 0 && mode <= 2) return mode;
  return rotation == 180 || rotation == 270 ? 2 : 0;
}

int32_t VerticalStep(int16_t mode, int16_t rotation) {
  if (mode >= 0 && mode <= 2) return mode;
  return rotation == 90 || rotation == 180 ? 0 : 2;
}

bool TurnsAxes(int16_t rotation) { return rotation == 90 || rotation == 270; }

struct Scales {
  double x = 1;
  double y = 1;
};

// Fit on one axis leaves the other at the given scale. A negative scale overrides both modes and
// takes the smaller ratio: a 100 x 100 box in a 200 x 100 target has ratios 2 and 1, so both
// scales become 1. The box must have a non-zero extent on each axis that is fitted.
Scales ScalesOf(const Placement& placement, Extent target, Extent box) {
  Scales s{placement.scale, placement.scale};
  if (placement.vMode == 3 || placement.scale < 0) s.y = target.height / box.height;
  if (placement.hMode == 3 || placement.scale < 0) s.x = target.width / box.width;
  if (placement.scale < 0) s.x = s.y = std::min(s.x, s.y);
  return s;
}

// The state is a local record, so it has to be set on the copy again at the end. An existing
// extended state keeps its other entries and gets new stroke (CA) and fill (ca) opacities; a null
// one is replaced by a state made in the document. An opacity of 0.5 is stored as 0x8000.
void SetOpacity(pdf::ContentObject copy, double opacity, pdf::ObjDocument document) {
  pdf::GraphicsState state;
  CallHost(pdf::PageEditRead::GraphicsStateOf, copy, &state);
  const pdf::Fixed alpha = HostFixed(static_cast<float>(opacity));
  if (cos::IsNull(state.extGState)) {
    const pdf::ExtGState made = CallHost(pdf::PageEditWrite::NewExtGState);
    CallHost(pdf::PageEditWrite::SetStrokeOpacity, made, alpha);
    CallHost(pdf::PageEditWrite::SetFillOpacity, made, alpha);
    state.extGState = CallHost(pdf::PageEditWrite::ExtGStateObject, made, document);
  } else {
    cos::PutFixed(state.extGState, "CA", alpha);
    cos::PutFixed(state.extGState, "ca", alpha);
  }
  CallHost(pdf::PageEditWrite::SetGraphicsState, copy, &state);
}

/// Copies an element, gives the copy a matrix and opacity, and inserts it; false when the host
/// makes no copy. A host error releases the copy and passes on.
template <typename MatrixOf>
void InsertCopy(pdf::ContentObject element, pdf::Content content, bool appendLast, double opacity,
                pdf::ObjDocument document, MatrixOf matrixOf, pdf::ContentObject* outElement) {
  // Declared before the hold, so the hold is destroyed first, while the frame is still open.
  HostFrame frame;
  ContentObjectHold copy(CallHost(pdf::PageEditWrite::CopyObject, element, kDeepCopy));
  // Without a copy nothing is inserted, and outElement keeps the value the caller gave it.
  if (copy.Get().IsNone()) return;
  // The matrix is asked for after copying, because PlaceElement3D reads the copy's own matrix to
  // compute it.
  const pdf::FixedMatrix matrix = matrixOf(copy.Get());
  CallHost(pdf::PageEditWrite::SetMatrix, copy.Get(), &matrix);
  SetOpacity(copy.Get(), opacity, document);
  CallHost(pdf::PageEditWrite::InsertObject, content, appendLast ? pdf::kInsertLast : pdf::kInsertFirst,
           copy.Get());
  if (outElement != nullptr) *outElement = copy.Take();
}

// 16.16 holds steps of 1/65536 and values from -32768 to just below 32768, so each entry must lie
// in that range.
pdf::FixedMatrix ToHostMatrix(const FloatMatrix& m) {
  return {HostFixed(m.a), HostFixed(m.b), HostFixed(m.c), HostFixed(m.d), HostFixed(m.e), HostFixed(m.f)};
}

}  // namespace

// The product is complete before out is written, which PlacementMatrix relies on when it passes P
// as both m and out. Order matters: a shift by 10 followed by a scale of 2 gives e = 10 * 2 = 20,
// the reverse gives e = 10.
FloatMatrix& ConcatMatrix(const FloatMatrix& m, FloatMatrix& out, const FloatMatrix& n) {
  const FloatMatrix product{m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d,       m.c * n.a + m.d * n.c,
                            m.c * n.b + m.d * n.d, m.e * n.a + m.f * n.c + n.e, m.e * n.b + m.f * n.d + n.f};
  out = product;
  return out;
}

pdf::FixedRect ElementBox(pdf::ContentObject element) {
  const pdf::Object dict = XObjectDictionary(element);
  pdf::FixedRect box;
  pdf::Fixed bbox[4];
  if (ReadFixedArray(dict, "BBox", 4, bbox)) {
    // /BBox lists left, bottom, right, top, while the rectangle takes left, top, right, bottom: [0
    // 0 100 50] becomes {0, 50, 100, 0}. Image XObjects have no /BBox and take the other branch.
    box = {bbox[0], bbox[3], bbox[2], bbox[1]};
  } else {
    CallHost(pdf::PageEditRead::BoundingBox, element, &box);
  }
  pdf::Fixed m[6];
  if (ReadFixedArray(dict, "Matrix", 6, m)) {
    const pdf::FixedMatrix matrix{m[0], m[1], m[2], m[3], m[4], m[5]};
    const pdf::FixedRect plain = box;
    CallHost(pdf::PendSupport::TransformRect, &matrix, &plain, &box);
  }
  return box;
}

FloatMatrix PlacementMatrix(const pdf::FixedRect& box, const Placement& placement) {
  const pdf::FixedRect t = placement.target != nullptr ? *placement.target : box;
  const int16_t rotation = placement.rotation;
  Extent target = ExtentOf(t);
  // After a quarter turn the content's width runs along the target's height, so the extents change
  // places: a 200 x 100 target counts as 100 wide. Relative offsets below are fractions of these
  // swapped extents.
  if (TurnsAxes(rotation)) std::swap(target.width, target.height);
  Extent content = ExtentOf(box);
  const Scales s = ScalesOf(placement, target, content);
  // The content is scaled only after ScalesOf has compared its unscaled extents with the target's.
  if (s.y != 1) content.height *= s.y;
  if (s.x != 1) content.width *= s.x;
  const double left = HostPoints(t.left);
  const double bottom = HostPoints(t.bottom);
  // Both start as the negated lower left corner in scaled units: a left edge of 10 at scale 2
  // gives -20. The offsets are then added; a relative 0.1 of a 200-point width adds 20.
  double x0 = static_cast<float>(-HostPoints(box.left) * s.x);
  double y0 = static_cast<float>(-HostPoints(box.bottom) * s.y);
  x0 = placement.relativeOffsets ? target.width * placement.hOffset + x0 : x0 + placement.hOffset;
  y0 = placement.relativeOffsets ? target.height * placement.vOffset + y0 : y0 + placement.vOffset;

  FloatMatrix T = Translation(left, bottom);
  FloatMatrix S = Translation(x0, y0);
  const int32_t h = HorizontalStep(placement.hMode, rotation);
  // Step h moves by h halves of the width. Unturned at scale 1, centring 50 points in 200 adds 100
  // here and takes off 25 in S.e, which leaves 75 points on each side.
  const double alongWidth = (rotation == 180 || rotation == 270 ? 2 - h : h) * target.width / 2;
  if (TurnsAxes(rotation)) {
    T.f = static_cast<float>(bottom + alongWidth);
  } else {
    T.e = static_cast<float>(left + alongWidth);
  }
  S.e = static_cast<float>(x0 - h * content.width / 2);
  // Step v counts from the top but y grows upwards, hence 2 - v. Unturned at scale 1, aligning 40
  // points to the top of 100 adds 100 here and takes off 40 below, so the content runs from 60 to
  // 100.
  const int32_t v = VerticalStep(placement.vMode, rotation);
  const double alongHeight = (rotation == 90 || rotation == 180 ? v : 2 - v) * target.height / 2;
  if (TurnsAxes(rotation)) {
    T.e = static_cast<float>(left + alongHeight);
  } else {
    T.f = static_cast<float>(bottom + alongHeight);
  }
  S.f = static_cast<float>(y0 - (2 - v) * content.height / 2);

  FloatMatrix P;
  ConcatMatrix(P, P, T);
  ConcatMatrix(P, P, Rotation(rotation));
  ConcatMatrix(P, P, S);
  ConcatMatrix(P, P, {static_cast<float>(s.x), 0, 0, static_cast<float>(s.y), 0, 0});
  return P;
}

bool PlaceElement3D(pdf::ContentObject element, pdf::Content content, const Placement& placement,
                    pdf::ContentObject* outElement, pdf::FixedRect* outRect) {
  if (element.IsNone() || content.IsNone()) return false;
  const pdf::FixedRect box = ElementBox(element);
  // A new extended graphics state is made in the document of the element's XObject;
  // PlaceElementStretched takes that document from its caller instead.
  const pdf::ObjDocument document =
      CallHost(pdf::PdfObj::DocumentOf, CallHost(pdf::PageEditRead::XObjectOf, element));
  const pdf::FixedMatrix P = ToHostMatrix(PlacementMatrix(box, placement));
  if (outRect != nullptr) CallHost(pdf::PendSupport::TransformRect, &P, &box, outRect);
  InsertCopy(
      element, content, placement.appendLast, placement.opacity, document,
      [&](pdf::ContentObject copy) {
        pdf::FixedMatrix own;
        CallHost(pdf::PageEditRead::MatrixOf, copy, &own);
        pdf::FixedMatrix combined;
        CallHost(pdf::PendSupport::ConcatMatrix, &own, &P, &combined);
        return combined;
      },
      outElement);
  return true;
}

bool PlaceElementStretched(pdf::ContentObject element, pdf::Content content, const pdf::FixedRect* target,
                           bool appendLast, double opacity, pdf::ObjDocument document,
                           pdf::ContentObject* outElement, pdf::FixedRect* outRect) {
  if (element.IsNone() || content.IsNone()) return false;
  // Read even when a target is given, so an element of the wrong kind raises the host error in
  // both cases.
  const pdf::FixedRect box = ElementBox(element);
  const pdf::FixedRect t = target != nullptr ? *target : box;
  if (outRect != nullptr) *outRect = t;
  const pdf::FixedMatrix stretch{t.right - t.left, 0, 0, t.top - t.bottom, 0, 0};
  InsertCopy(
      element, content, appendLast, opacity, document, [&](pdf::ContentObject) { return stretch; },
      outElement);
  return true;
}

}  // namespace vlmx
