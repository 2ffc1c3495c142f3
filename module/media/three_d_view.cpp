/*
 * Turns the properties of an I3DView into a PDF 3D view dictionary. Write3DView drives the work:
 * each helper reads one group of properties and puts the result into the dictionary it is given,
 * and Write3DProjection builds the nested projection. Property reads go through Check, so a
 * failing getter raises an exception and the caller gets no half-filled view. Optional entries are
 * left out, not written empty, when the view has no value for them.
 */
#include "module/media/three_d_view.h"

#include <array>
#include <string_view>

#include "module/media/cos_builders.h"
#include "module/media/media_geometry.h"
#include "module/media/required_interface.h"
#include "module/media/three_d_control.h"
#include "module/media/three_d_nodes.h"
#include "module/structmodel/pdf_text.h"
#include "platform/com/bstr.h"
#include "platform/com/error.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

namespace {

constexpr const char* kViewInterface = "I3DView";
/// The value of pi that degrees of field of view are computed with.
constexpr double kPiForDegrees = 3.14159;

enum ProjectionKind : int32_t { kPerspective = 0, kOrthographic = 1 };
enum ScaleMode : int32_t { kMin = 0, kMax = 1, kWidth = 2, kHeight = 3, kOwnScale = 4 };

// The interface name travels with the error, so a failure tells which object refused the call but
// not which member.
void Check(com::HRESULT hr) { com::ThrowIfFailed(hr, kViewInterface); }

// The getter hands over a new string through Out(), and the Bstr then owns and frees it.
com::Bstr ReadText(com::HRESULT (I3DView::*member)(com::BSTR*), I3DView& view) {
  com::Bstr text;
  Check((view.*member)(text.Out()));
  return text;
}

// The value starts as zero, and it is returned only after the getter has reported success.
template <typename T>
T Read(com::HRESULT (I3DView::*member)(T*), I3DView& view) {
  T value{};
  Check((view.*member)(&value));
  return value;
}

void PutTextString(pdf::Object dict, const char* key, const com::Bstr& text, pdf::ObjDocument document) {
  cos::Put(dict, key, MakeCosTextString(document, false, text.Get()));
}

/// {"Type": type, "Subtype": name from the text} (direct, room 2).
pdf::Object TypedNameDict(pdf::ObjDocument document, const char* type, const com::Bstr& subtype) {
  const pdf::Object dict = cos::NewDict(document, false, 2);
  cos::PutName(dict, "Type", type);
  cos::Put(dict, "Subtype", cos::AnsiName(document, subtype.View()));
  return dict;
}

// The two names are independent: an empty one leaves out its own key and has no effect on the
// other.
void PutNames(pdf::Object dict, I3DView& view, pdf::ObjDocument document) {
  const com::Bstr external = ReadText(&I3DView::get_ExternalName, view);
  if (!external.Empty()) PutTextString(dict, "XN", external, document);
  const com::Bstr internal = ReadText(&I3DView::get_InternalName, view);
  if (!internal.Empty()) PutTextString(dict, "IN", internal, document);
}

void PutLightingScheme(pdf::Object dict, I3DView& view, pdf::ObjDocument document) {
  const com::Bstr scheme = ReadText(&I3DView::get_LightingScheme, view);
  if (!scheme.Empty()) cos::Put(dict, "LS", TypedNameDict(document, "3DLightingScheme", scheme));
}

// The twelve numbers are written in the order the control delivers them, with no transposing, so
// the control's layout must already be that of C2W.
void PutCameraToWorld(pdf::Object dict, I3DView& view, pdf::ObjDocument document) {
  std::array<double, 12> matrix{};
  Check(view.GetCameraToWorld(matrix.data()));
  const pdf::Object array = cos::NewArray(document, false, 12);
  for (int32_t i = 0; i < 12; ++i) cos::PutAt(array, i, cos::Real(document, matrix[i]));
  cos::Put(dict, "C2W", array);
}

void PutBackground(pdf::Object dict, I3DView& view, pdf::ObjDocument document) {
  double red = 0, green = 0, blue = 0;
  Check(view.GetBackgroundColor(&red, &green, &blue));
  const pdf::Object color = cos::NewArray(document, false, 3);
  // Keeps the order red, green, blue, which the colour array relies on. Each component is narrowed
  // to float and then to fixed point before it is written.
  for (const double component : {red, green, blue})
    cos::Append(color, cos::FixedNumber(document, ToFixed(static_cast<float>(component))));
  const pdf::Object background = cos::NewDict(document, false, 2);
  cos::PutName(background, "Type", "3DBG");
  cos::Put(background, "C", color);
  cos::Put(dict, "BG", background);
}

void PutRenderMode(pdf::Object dict, I3DView& view, pdf::ObjDocument document) {
  const com::Bstr mode = ReadText(&I3DView::get_RenderMode, view);
  // "Default" is treated like no mode at all: without RM the viewer keeps the render mode of the
  // artwork.
  if (mode.Empty() || mode.View() == std::u16string_view(u"Default")) return;
  cos::Put(dict, "RM", TypedNameDict(document, "3DRenderMode", mode));
}

// Null means that the mode has no PDF name. This covers kOwnScale, which needs a number instead,
// and values outside the enum, so callers must test the result before writing it.
const char* ScaleModeName(int32_t mode) {
  switch (mode) {
    case kMin:
      return "Min";
    case kMax:
      return "Max";
    case kWidth:
      return "W";
    case kHeight:
      return "H";
    default:
      return nullptr;
  }
}

void PutPerspective(pdf::Object projection, I3DView& view, int32_t scaleMode) {
  const double fieldOfView = Read(&I3DView::get_FieldOfView, view);
  // The control gives radians and PDF wants degrees: 0.5236 * 180 / 3.14159 is about 30.
  cos::PutReal(projection, "FOV", fieldOfView * 180.0 / kPiForDegrees);
  // PS holds either a name or a number. The control's own scale is read only for kOwnScale, and an
  // unknown mode leaves PS out.
  if (const char* name = ScaleModeName(scaleMode)) {
    cos::PutName(projection, "PS", name);
  } else if (scaleMode == kOwnScale) {
    cos::PutReal(projection, "PS", Read(&I3DView::get_PerspectiveScale, view));
  }
}

// OS is written for every mode, while OB is added only for the four modes that have a name.
void PutOrthographic(pdf::Object projection, I3DView& view, int32_t scaleMode) {
  cos::PutReal(projection, "OS", Read(&I3DView::get_OrthographicScale, view));
  if (const char* name = ScaleModeName(scaleMode)) cos::PutName(projection, "OB", name);
}

}  // namespace

pdf::Object Write3DProjection(C3DData&, I3DView& view, pdf::ObjDocument document) {
  // Six is the most a projection can hold: Subtype, CS, F and N, and then two scaling entries.
  const pdf::Object projection = cos::NewDict(document, false, 6);
  const int32_t kind = Read(&I3DView::get_ProjectionKind, view);
  if (kind == kPerspective) cos::PutName(projection, "Subtype", "P");
  if (kind == kOrthographic) cos::PutName(projection, "Subtype", "O");
  // F and N go with the explicit clipping style XNF. Without explicit clipping all three keys are
  // absent and the viewer picks the planes itself.
  if (Read(&I3DView::get_ExplicitClipping, view) != com::VARIANT_FALSE) {
    cos::PutName(projection, "CS", "XNF");
    const double nearPlane = Read(&I3DView::get_NearClip, view);
    const double farPlane = Read(&I3DView::get_FarClip, view);
    cos::PutReal(projection, "F", farPlane);
    cos::PutReal(projection, "N", nearPlane);
  }
  const int32_t scaleMode = Read(&I3DView::get_ScaleMode, view);
  // A kind other than the two known ones gets neither a Subtype nor scaling entries, but the
  // dictionary is still returned.
  if (kind == kPerspective) PutPerspective(projection, view, scaleMode);
  if (kind == kOrthographic) PutOrthographic(projection, view, scaleMode);
  return projection;
}

pdf::Object Write3DView(C3DData& data, com::IUnknown* viewObject, pdf::ObjDocument document) {
  const com::Ptr<I3DView> view = RequireInterface<I3DView>(viewObject);
  const pdf::Object dict = cos::NewDict(document, false, 10);
  cos::PutName(dict, "Type", "3DView");
  PutNames(dict, *view, document);
  PutLightingScheme(dict, *view, document);
  PutCameraToWorld(dict, *view, document);
  // "M" tells the viewer to take the camera position from the C2W matrix written above.
  cos::PutName(dict, "MS", "M");
  cos::PutReal(dict, "CO", Read(&I3DView::get_CenterOfOrbit, *view));
  PutBackground(dict, *view, document);
  const pdf::Object nodes = Write3DNodeArray(data, *view, document);
  // NR belongs to NA: it makes the viewer reset the nodes to their original state before it
  // applies the listed ones, so it is written only along with them.
  if (!cos::IsNull(nodes)) {
    cos::Put(dict, "NA", nodes);
    cos::PutBool(dict, "NR", true);
  }
  cos::Put(dict, "P", Write3DProjection(data, *view, document));
  const pdf::Object sections = Write3DCrossSectionArray(data, *view, document);
  if (!cos::IsNull(sections)) cos::Put(dict, "SA", sections);
  PutRenderMode(dict, *view, document);
  return dict;
}

}  // namespace vlmx
