/*
 * Serves the 3D control's COM interfaces from plain public fields: a test sets a field, and the
 * code under test reads it back through a typed getter or a dispatch id. The getters of nodes,
 * sections and views fill their out pointers through the small helpers below. The control and the
 * picture are asked by dispatch id instead, which arrives in Answer by way of InvokeMember.
 * Bitmaps are separate: a FakeBitmaps replaces the module's handle table for as long as it lives
 * and keeps the rows that its handles describe.
 */
#include "fake_three_d.h"

#include <algorithm>

#include "platform/com/bstr.h"

namespace media_test {

namespace {

// Each call allocates a new BSTR, which the caller has to free. Only a pointer is passed on, so a
// text with an embedded NUL is cut there.
com::HRESULT Text(const std::u16string& text, com::BSTR* out) {
  *out = com::SysAllocString(text.c_str());
  return com::S_OK;
}

// T is deduced from both arguments, so their types must match exactly. This is why the getters
// cast size() to int32_t and pass a bool through Bool first.
template <typename T>
com::HRESULT Value(T value, T* out) {
  *out = value;
  return com::S_OK;
}

com::HRESULT Three(const std::array<double, 3>& values, double* a, double* b, double* c) {
  *a = values[0];
  *b = values[1];
  *c = values[2];
  return com::S_OK;
}

// With two objects, indices -1 and 2 return E_INVALIDARG and leave *out unwritten. A null entry
// within the range is a success that delivers a null pointer.
com::HRESULT Give(const std::vector<com::Ptr<com::IUnknown>>& objects, int32_t index, com::IUnknown** out) {
  if (index < 0 || index >= static_cast<int32_t>(objects.size())) return com::E_INVALIDARG;
  *out = objects[static_cast<size_t>(index)].Get();
  // The caller gets a reference of its own; without it, the caller's Release would take away the
  // one that the vector holds.
  if (*out != nullptr) (*out)->AddRef();
  return com::S_OK;
}

// VARIANT_TRUE is -1, so a bool converted directly (1) would fail a comparison with it.
com::VARIANT_BOOL Bool(bool value) { return value ? com::VARIANT_TRUE : com::VARIANT_FALSE; }

// A caller that ignores the answer may pass a null result. The copy is needed because the callers
// pass temporaries that end with the statement.
void Store(const com::Variant& value, com::VARIANT* result) {
  if (result != nullptr) com::VariantCopy(result, &value);
}

}  // namespace

com::HRESULT FakePicture::Answer(com::DISPID member, com::DISPPARAMS*, com::VARIANT* result) {
  if (member != kHandleId) return com::DISP_E_MEMBERNOTFOUND;
  // The text variant gives the reader a property that succeeds but has the wrong type.
  Store(handleIsText ? com::Variant(u"not a handle") : com::Variant(handle), result);
  return com::S_OK;
}

com::HRESULT FakeNode::get_Name(com::BSTR* out) { return Text(name, out); }
com::HRESULT FakeNode::GetMatrix(double* out) {
  // The out buffer must have room for twelve doubles; no size is passed.
  std::copy(matrix.begin(), matrix.end(), out);
  return com::S_OK;
}
com::HRESULT FakeNode::get_Opacity(double* out) { return Value(opacity, out); }
com::HRESULT FakeNode::get_Visible(com::VARIANT_BOOL* out) { return Value(Bool(visible), out); }
com::HRESULT FakeNode::get_RenderMode(com::BSTR* out) { return Text(renderMode, out); }

com::HRESULT FakeCrossSection::get_PlaneOpacity(double* out) { return Value(planeOpacity, out); }
com::HRESULT FakeCrossSection::GetPlaneColor(double* c1, double* c2, double* c3) {
  return Three(planeColor, c1, c2, c3);
}
com::HRESULT FakeCrossSection::get_PlaneColorSpace(com::BSTR* out) { return Text(planeSpace, out); }
com::HRESULT FakeCrossSection::get_IntersectionVisible(com::VARIANT_BOOL* out) {
  return Value(Bool(intersectionVisible), out);
}
com::HRESULT FakeCrossSection::get_IntersectionColorSpace(com::BSTR* out) {
  return Text(intersectionSpace, out);
}
com::HRESULT FakeCrossSection::GetCenter(double* x, double* y, double* z, int16_t* flag) {
  *flag = centerFlag;
  return Three(center, x, y, z);
}
com::HRESULT FakeCrossSection::GetIntersectionColor(double* c1, double* c2, double* c3) {
  return Three(intersectionColor, c1, c2, c3);
}
// The signature alternates flag and coordinate for each axis, while the fields keep them as two
// arrays of three.
com::HRESULT FakeCrossSection::GetOrientation(int16_t* xf, double* x, int16_t* yf, double* y, int16_t* zf,
                                              double* z) {
  *xf = orientationFlags[0];
  *yf = orientationFlags[1];
  *zf = orientationFlags[2];
  return Three(orientation, x, y, z);
}

com::HRESULT FakeView::get_ExternalName(com::BSTR* out) { return Text(externalName, out); }
com::HRESULT FakeView::get_CenterOfOrbit(double* out) {
  // On failure *out stays unwritten, so a reader has to look at the result code first.
  if (orbitFailure != com::S_OK) return orbitFailure;
  return Value(centerOfOrbit, out);
}
com::HRESULT FakeView::get_ProjectionKind(int32_t* out) { return Value(projectionKind, out); }
com::HRESULT FakeView::get_ExplicitClipping(com::VARIANT_BOOL* out) {
  return Value(Bool(explicitClipping), out);
}
com::HRESULT FakeView::get_NearClip(double* out) { return Value(nearClip, out); }
com::HRESULT FakeView::get_FarClip(double* out) { return Value(farClip, out); }
com::HRESULT FakeView::get_ScaleMode(int32_t* out) { return Value(scaleMode, out); }
com::HRESULT FakeView::get_FieldOfView(double* out) { return Value(fieldOfView, out); }
com::HRESULT FakeView::get_PerspectiveScale(double* out) { return Value(perspectiveScale, out); }
com::HRESULT FakeView::get_OrthographicScale(double* out) { return Value(orthographicScale, out); }
com::HRESULT FakeView::GetCameraToWorld(double* out) {
  std::copy(cameraToWorld.begin(), cameraToWorld.end(), out);
  return com::S_OK;
}
com::HRESULT FakeView::GetBackgroundColor(double* r, double* g, double* b) {
  return Three(background, r, g, b);
}
com::HRESULT FakeView::get_InternalName(com::BSTR* out) { return Text(internalName, out); }
com::HRESULT FakeView::GetNode(int32_t index, com::IUnknown** out) { return Give(nodes, index, out); }
// Null entries count too, so the count can exceed the number of objects that GetNode delivers.
com::HRESULT FakeView::get_NodeCount(int32_t* out) { return Value(static_cast<int32_t>(nodes.size()), out); }
com::HRESULT FakeView::get_CrossSectionCount(int32_t* out) {
  return Value(static_cast<int32_t>(sections.size()), out);
}
com::HRESULT FakeView::GetCrossSection(int32_t index, com::IUnknown** out) {
  return Give(sections, index, out);
}
com::HRESULT FakeView::get_RenderMode(com::BSTR* out) { return Text(renderMode, out); }
com::HRESULT FakeView::get_LightingScheme(com::BSTR* out) { return Text(lightingScheme, out); }

com::HRESULT FakeControl::Answer(com::DISPID member, com::DISPPARAMS* params, com::VARIANT* result) {
  switch (member) {
    case vlmx::three_d_control::PosterPicture:
      Store(com::Variant(picture.Get()), result);
      return com::S_OK;
    case vlmx::three_d_control::ViewCount:
      Store(com::Variant(static_cast<int32_t>(views.size())), result);
      return com::S_OK;
    case vlmx::three_d_control::ViewAt: {
      // The index is read straight from the first argument as a 32-bit integer, without
      // conversion, so the caller has to pass one in that form.
      const int32_t index = params->rgvarg[0].lVal;
      // Recorded before the range check, so viewsAsked also shows requests that fail.
      viewsAsked.push_back(index);
      if (index < 0 || index >= static_cast<int32_t>(views.size())) return com::E_INVALIDARG;
      Store(com::Variant(views[static_cast<size_t>(index)].Get()), result);
      return com::S_OK;
    }
    default:
      return com::DISP_E_MEMBERNOTFOUND;
  }
}

// The table returned here is put back by the destructor, so overlapping instances must end in the
// reverse order of their creation.
FakeBitmaps::FakeBitmaps() : previous_(vlmx::SetBitmapHandles(this)) {}
FakeBitmaps::~FakeBitmaps() { vlmx::SetBitmapHandles(previous_); }

vlmx::BitmapHandle FakeBitmaps::Add(int32_t width, int32_t height, int32_t bitsPerPixel, bool bottomUp,
                                    std::vector<uint8_t> rows, int32_t bytesPerRow) {
  // Gives 0x100, then 0x101 and so on. Handles stay unique because entries are never erased from
  // the map.
  const vlmx::BitmapHandle handle = 0x100 + static_cast<vlmx::BitmapHandle>(bitmaps_.size());
  Stored& stored = bitmaps_[handle];
  // The rows must be moved in first: the section on the next line is built from stored.rows, which
  // would still be empty.
  stored.rows = std::move(rows);
  stored.section = {width, height, bytesPerRow, bitsPerPixel, bottomUp, stored.rows};
  return handle;
}

std::optional<vlmx::DibSection> FakeBitmaps::Describe(vlmx::BitmapHandle handle) {
  const auto found = bitmaps_.find(handle);
  if (found == bitmaps_.end()) return std::nullopt;
  return found->second.section;
}

// Just records the handle. Describe still answers for it afterwards, and a second deletion shows
// as a second entry.
void FakeBitmaps::Delete(vlmx::BitmapHandle handle) { deleted.push_back(handle); }

}  // namespace media_test
