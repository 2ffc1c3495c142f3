// A 3D control, its views, nodes, cross sections and poster picture, holding plain values that a
// test sets; and a table of bitmap handles.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "module/media/bitmap_handles.h"
#include "module/media/three_d_control.h"
#include "platform/com/object.h"
#include "platform/com/variant.h"

namespace media_test {

/// IDispatch over a handler of dispatch ids; names are looked up in a small table.
template <typename I>
class FakeDispatch : public com::Object<I> {
 public:
  com::HRESULT GetTypeInfoCount(uint32_t* count) override {
    *count = 0;
    return com::S_OK;
  }
  com::HRESULT GetTypeInfo(uint32_t, com::LCID, com::ITypeInfo**) override { return com::E_NOTIMPL; }
  com::HRESULT GetIDsOfNames(const com::IID&, const char16_t* const* names, uint32_t, com::LCID,
                             com::DISPID* ids) override {
    *ids = std::u16string(names[0]) == u"Handle" ? kHandleId : com::DISPID_UNKNOWN;
    return *ids == kHandleId ? com::S_OK : com::DISP_E_UNKNOWNNAME;
  }
  static constexpr com::DISPID kHandleId = 1;

 protected:
  /// Answers one member; DISP_E_MEMBERNOTFOUND for an unknown one.
  virtual com::HRESULT Answer(com::DISPID, com::DISPPARAMS*, com::VARIANT*) {
    return com::DISP_E_MEMBERNOTFOUND;
  }

  com::HRESULT InvokeMember(com::DISPID member, const com::IID&, com::LCID, uint16_t, com::DISPPARAMS* params,
                            com::VARIANT* result, com::EXCEPINFO*, uint32_t*) override {
    return Answer(member, params, result);
  }
};

/// The poster picture: its "Handle" is a bitmap handle, or a text when `handleIsText`.
class FakePicture : public FakeDispatch<com::IDispatch> {
 public:
  int32_t handle = 0;
  bool handleIsText = false;

 protected:
  com::HRESULT Answer(com::DISPID member, com::DISPPARAMS*, com::VARIANT* result) override;
};

class FakeNode : public FakeDispatch<vlmx::I3DNode> {
 public:
  std::u16string name;
  std::array<double, 12> matrix{};
  double opacity = 1;
  bool visible = true;
  std::u16string renderMode;

  com::HRESULT get_Name(com::BSTR* out) override;
  com::HRESULT GetMatrix(double* out) override;
  com::HRESULT get_Opacity(double* out) override;
  com::HRESULT get_Visible(com::VARIANT_BOOL* out) override;
  com::HRESULT get_RenderMode(com::BSTR* out) override;
};

class FakeCrossSection : public FakeDispatch<vlmx::I3DCrossSection> {
 public:
  double planeOpacity = 0.5;
  std::array<double, 3> planeColor{1, 0, 0};
  std::u16string planeSpace = u"DeviceRGB";
  bool intersectionVisible = true;
  std::u16string intersectionSpace;
  std::array<double, 3> center{0, 0, 0};
  int16_t centerFlag = 0;
  std::array<double, 3> intersectionColor{0, 1, 0};
  std::array<int16_t, 3> orientationFlags{0, 0, 0};
  std::array<double, 3> orientation{0, 0, 1};

  com::HRESULT get_PlaneOpacity(double* out) override;
  com::HRESULT GetPlaneColor(double* c1, double* c2, double* c3) override;
  com::HRESULT get_PlaneColorSpace(com::BSTR* out) override;
  com::HRESULT get_IntersectionVisible(com::VARIANT_BOOL* out) override;
  com::HRESULT get_IntersectionColorSpace(com::BSTR* out) override;
  com::HRESULT GetCenter(double* x, double* y, double* z, int16_t* flag) override;
  com::HRESULT GetIntersectionColor(double* c1, double* c2, double* c3) override;
  com::HRESULT GetOrientation(int16_t* xf, double* x, int16_t* yf, double* y, int16_t* zf,
                              double* z) override;
};

class FakeView : public FakeDispatch<vlmx::I3DView> {
 public:
  std::u16string externalName;
  std::u16string internalName;
  double centerOfOrbit = 10;
  int32_t projectionKind = 0;
  bool explicitClipping = false;
  double nearClip = 1;
  double farClip = 100;
  int32_t scaleMode = 0;
  double fieldOfView = 1;
  double perspectiveScale = 2;
  double orthographicScale = 3;
  std::array<double, 12> cameraToWorld{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  std::array<double, 3> background{1, 1, 1};
  /// Null entries stand for an index that delivers no object.
  std::vector<com::Ptr<com::IUnknown>> nodes;
  std::vector<com::Ptr<com::IUnknown>> sections;
  std::u16string renderMode;
  std::u16string lightingScheme;
  /// When set, reading the centre of orbit fails with this code.
  com::HRESULT orbitFailure = com::S_OK;

  com::HRESULT get_ExternalName(com::BSTR* out) override;
  com::HRESULT get_CenterOfOrbit(double* out) override;
  com::HRESULT get_ProjectionKind(int32_t* out) override;
  com::HRESULT get_ExplicitClipping(com::VARIANT_BOOL* out) override;
  com::HRESULT get_NearClip(double* out) override;
  com::HRESULT get_FarClip(double* out) override;
  com::HRESULT get_ScaleMode(int32_t* out) override;
  com::HRESULT get_FieldOfView(double* out) override;
  com::HRESULT get_PerspectiveScale(double* out) override;
  com::HRESULT get_OrthographicScale(double* out) override;
  com::HRESULT GetCameraToWorld(double* out) override;
  com::HRESULT GetBackgroundColor(double* r, double* g, double* b) override;
  com::HRESULT get_InternalName(com::BSTR* out) override;
  com::HRESULT GetNode(int32_t index, com::IUnknown** out) override;
  com::HRESULT get_NodeCount(int32_t* out) override;
  com::HRESULT get_CrossSectionCount(int32_t* out) override;
  com::HRESULT GetCrossSection(int32_t index, com::IUnknown** out) override;
  com::HRESULT get_RenderMode(com::BSTR* out) override;
  com::HRESULT get_LightingScheme(com::BSTR* out) override;
};

/// The control: its views by index (member 20), their count (19) and the poster picture (3).
class FakeControl : public FakeDispatch<vlmx::I3DControl> {
 public:
  std::vector<com::Ptr<com::IDispatch>> views;
  com::Ptr<com::IDispatch> picture;
  /// Indices asked for through member 20, in order.
  std::vector<int32_t> viewsAsked;

 protected:
  com::HRESULT Answer(com::DISPID member, com::DISPPARAMS* params, com::VARIANT* result) override;
};

/// Bitmap handles over bitmaps that a test makes; counts deletions.
class FakeBitmaps : public vlmx::IBitmapHandles {
 public:
  FakeBitmaps();
  ~FakeBitmaps() override;
  /// Adds a bitmap of stored rows; returns its handle.
  vlmx::BitmapHandle Add(int32_t width, int32_t height, int32_t bitsPerPixel, bool bottomUp,
                         std::vector<uint8_t> rows, int32_t bytesPerRow);
  std::optional<vlmx::DibSection> Describe(vlmx::BitmapHandle handle) override;
  void Delete(vlmx::BitmapHandle handle) override;
  std::vector<vlmx::BitmapHandle> deleted;

 private:
  struct Stored {
    vlmx::DibSection section;
    std::vector<uint8_t> rows;
  };
  std::map<vlmx::BitmapHandle, Stored> bitmaps_;
  vlmx::IBitmapHandles* previous_;
};

}  // namespace media_test
