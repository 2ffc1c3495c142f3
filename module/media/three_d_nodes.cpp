#include "module/media/three_d_nodes.h"

#include <array>
#include <string>

#include "module/media/cos_builders.h"
#include "module/media/media_geometry.h"
#include "module/media/required_interface.h"
#include "module/media/three_d_control.h"
#include "platform/com/bstr.h"
#include "platform/com/error.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/win/code_pages.h"

namespace vlmx {

namespace {

using ObjectAt = com::HRESULT (I3DView::*)(int32_t, com::IUnknown**);
using CountOf = com::HRESULT (I3DView::*)(int32_t*);
using WriteOne = pdf::Object (*)(C3DData&, com::IUnknown*, pdf::ObjDocument);

/// The dictionaries of a view's nodes or cross sections, in index order without gaps.
pdf::Object WriteArrayOf(C3DData& data, I3DView& view, pdf::ObjDocument document, CountOf count, ObjectAt at,
                         WriteOne write) {
  int32_t total = 0;
  com::ThrowIfFailed((view.*count)(&total), "I3DView");
  if (total <= 0) return pdf::Object();
  const pdf::Object array = cos::NewArray(document, false, total);
  int32_t written = 0;
  for (int32_t i = 0; i < total; ++i) {
    com::IUnknown* raw = nullptr;
    com::ThrowIfFailed((view.*at)(i, &raw), "I3DView");
    const com::Ptr<com::IUnknown> object = com::Ptr<com::IUnknown>::Adopt(raw);
    if (!object) continue;
    const pdf::Object dict = write(data, object.Get(), document);
    if (!cos::IsNull(dict)) cos::PutAt(array, written++, dict);
  }
  return written > 0 ? array : pdf::Object();
}

pdf::Object ColorArray(pdf::ObjDocument document, const com::Bstr& space,
                       const std::array<double, 3>& color) {
  const pdf::Object array = cos::NewArray(document, false, 4);
  cos::Append(array, cos::AnsiName(document, space.View()));
  for (const double c : color) cos::Append(array, cos::FixedNumber(document, ToFixed(static_cast<float>(c))));
  return array;
}

void PutNodeName(pdf::Object dict, I3DNode& node, pdf::ObjDocument document) {
  com::Bstr name;
  com::ThrowIfFailed(node.get_Name(name.Out()), "I3DNode");
  if (name.Empty()) return;
  cos::Put(dict, "N", cos::String(document, win::WideToMultiByte(win::GetACP(), name.View())));
}

void PutNodeMatrix(pdf::Object dict, I3DNode& node, pdf::ObjDocument document) {
  std::array<double, 12> matrix{};
  com::ThrowIfFailed(node.GetMatrix(matrix.data()), "I3DNode");
  const pdf::Object array = cos::NewArray(document, false, 12);
  for (int32_t i = 0; i < 12; ++i) cos::PutAt(array, i, cos::Real(document, matrix[i]));
  cos::Put(dict, "M", array);
}

void PutCenter(pdf::Object dict, I3DCrossSection& section, pdf::ObjDocument document) {
  double x = 0, y = 0, z = 0;
  int16_t flag = 0;
  com::ThrowIfFailed(section.GetCenter(&x, &y, &z, &flag), "I3DCrossSection");
  if (flag < 0) return;
  const pdf::Object center = cos::NewArray(document, false, 3);
  for (const double c : {x, y, z})
    cos::Append(center, cos::FixedNumber(document, ToFixed(static_cast<float>(c))));
  cos::Put(dict, "C", center);
}

void PutOrientation(pdf::Object dict, I3DCrossSection& section, pdf::ObjDocument document) {
  std::array<int16_t, 3> flags{};
  std::array<double, 3> values{};
  com::ThrowIfFailed(
      section.GetOrientation(&flags[0], &values[0], &flags[1], &values[1], &flags[2], &values[2]),
      "I3DCrossSection");
  const pdf::Object orientation = cos::NewArray(document, false, 3);
  for (size_t axis = 0; axis < 3; ++axis) {
    const pdf::Object value = flags[axis] != 0
                                  ? pdf::Object()
                                  : cos::FixedNumber(document, ToFixed(static_cast<float>(values[axis])));
    cos::PutAt(orientation, static_cast<int32_t>(axis), value);
  }
  cos::Put(dict, "O", orientation);
}

void PutPlane(pdf::Object dict, I3DCrossSection& section, const com::Bstr& planeSpace,
              pdf::ObjDocument document) {
  std::array<double, 3> color{};
  com::ThrowIfFailed(section.GetPlaneColor(&color[0], &color[1], &color[2]), "I3DCrossSection");
  cos::Put(dict, "PC", ColorArray(document, planeSpace, color));
}

void PutIntersection(pdf::Object dict, I3DCrossSection& section, pdf::ObjDocument document) {
  com::Bstr space;
  com::ThrowIfFailed(section.get_IntersectionColorSpace(space.Out()), "I3DCrossSection");
  std::array<double, 3> color{};
  com::ThrowIfFailed(section.GetIntersectionColor(&color[0], &color[1], &color[2]), "I3DCrossSection");
  if (!space.Empty()) cos::Put(dict, "IC", ColorArray(document, space, color));
}

}  // namespace

pdf::Object Write3DNodeArray(C3DData& data, I3DView& view, pdf::ObjDocument document) {
  return WriteArrayOf(data, view, document, &I3DView::get_NodeCount, &I3DView::GetNode, &Write3DNode);
}

pdf::Object Write3DCrossSectionArray(C3DData& data, I3DView& view, pdf::ObjDocument document) {
  return WriteArrayOf(data, view, document, &I3DView::get_CrossSectionCount, &I3DView::GetCrossSection,
                      &Write3DCrossSection);
}

pdf::Object Write3DNodeRenderMode(C3DData&, I3DNode& node, pdf::ObjDocument document) {
  com::Bstr mode;
  com::ThrowIfFailed(node.get_RenderMode(mode.Out()), "I3DNode");
  if (mode.Empty()) return pdf::Object();
  const pdf::Object dict = cos::NewDict(document, false, 2);
  cos::PutName(dict, "Type", "3DRenderMode");
  cos::Put(dict, "Subtype", cos::AnsiName(document, mode.View()));
  return dict;
}

pdf::Object Write3DNode(C3DData& data, com::IUnknown* object, pdf::ObjDocument document) {
  const com::Ptr<I3DNode> node = RequireInterface<I3DNode>(object);
  const pdf::Object dict = cos::NewDict(document, false, 6);
  cos::PutName(dict, "Type", "3DNode");
  PutNodeName(dict, *node, document);
  const pdf::Object renderMode = Write3DNodeRenderMode(data, *node, document);
  if (!cos::IsNull(renderMode)) cos::Put(dict, "RM", renderMode);
  double opacity = 0;
  com::ThrowIfFailed(node->get_Opacity(&opacity), "I3DNode");
  cos::PutReal(dict, "O", opacity);
  com::VARIANT_BOOL visible = com::VARIANT_FALSE;
  com::ThrowIfFailed(node->get_Visible(&visible), "I3DNode");
  cos::PutBool(dict, "V", visible != com::VARIANT_FALSE);
  PutNodeMatrix(dict, *node, document);
  return dict;
}

pdf::Object Write3DCrossSection(C3DData&, com::IUnknown* object, pdf::ObjDocument document) {
  const com::Ptr<I3DCrossSection> section = RequireInterface<I3DCrossSection>(object);
  com::Bstr planeSpace;
  com::ThrowIfFailed(section->get_PlaneColorSpace(planeSpace.Out()), "I3DCrossSection");
  if (planeSpace.Empty()) return pdf::Object();
  const pdf::Object dict = cos::NewDict(document, false, 8);
  PutPlane(dict, *section, planeSpace, document);
  PutIntersection(dict, *section, document);
  double opacity = 0;
  com::ThrowIfFailed(section->get_PlaneOpacity(&opacity), "I3DCrossSection");
  cos::PutFixed(dict, "PO", ToFixed(static_cast<float>(opacity)));
  com::VARIANT_BOOL visible = com::VARIANT_FALSE;
  com::ThrowIfFailed(section->get_IntersectionVisible(&visible), "I3DCrossSection");
  cos::PutBool(dict, "IV", visible != com::VARIANT_FALSE);
  PutCenter(dict, *section, document);
  PutOrientation(dict, *section, document);
  return dict;
}

}  // namespace vlmx
