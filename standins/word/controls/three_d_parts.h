// The objects that the 3D control hands out: its views and its model and script data.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/controls/three_d_control.h"

namespace standins::word {

/// One view of the model: a named camera, orthographic or in perspective, on a white ground.
struct ThreeDViewState {
  std::u16string name;
  std::array<double, 12> cameraToWorld{};
  double centerOfOrbit = 10.0;
};

/// A view as the control hands it out; it has no nodes and no cross sections of its own.
class ThreeDView : public com::DispatchObject<ThreeDView, controls::I3DView> {
 public:
  explicit ThreeDView(ThreeDViewState state) : state_(std::move(state)) {}
  static const com::MemberTable& Members();

  com::HRESULT get_ExternalName(com::BSTR* name) override;
  com::HRESULT get_CenterOfOrbit(double* distance) override;
  com::HRESULT get_ProjectionKind(int32_t* kind) override;
  com::HRESULT get_ExplicitClipping(com::VARIANT_BOOL* explicitClipping) override;
  com::HRESULT get_NearClip(double* plane) override;
  com::HRESULT get_FarClip(double* plane) override;
  com::HRESULT get_ScaleMode(int32_t* mode) override;
  com::HRESULT get_FieldOfView(double* radians) override;
  com::HRESULT get_PerspectiveScale(double* scale) override;
  com::HRESULT get_OrthographicScale(double* scale) override;
  com::HRESULT GetCameraToWorld(double* matrix) override;
  com::HRESULT GetBackgroundColor(double* red, double* green, double* blue) override;
  com::HRESULT get_InternalName(com::BSTR* name) override;
  com::HRESULT GetNode(int32_t index, com::IUnknown** node) override;
  com::HRESULT get_NodeCount(int32_t* count) override;
  com::HRESULT get_CrossSectionCount(int32_t* count) override;
  com::HRESULT GetCrossSection(int32_t index, com::IUnknown** section) override;
  com::HRESULT get_RenderMode(com::BSTR* mode) override;
  com::HRESULT get_LightingScheme(com::BSTR* scheme) override;

 private:
  ThreeDViewState state_;
};

/// The control's picture before it is activated: nothing here draws the model, so it shows the
/// views' white background. Each picture hands over a fresh bitmap, which its taker deletes.
class ThreeDPicture : public com::DispatchObject<ThreeDPicture> {
 public:
  static const com::MemberTable& Members();
  /// A new bitmap handle (HBITMAP as VT_I4).
  int32_t Handle();
};

/// The bytes of the model or of its script, read once from the start; the model's also carries
/// its format.
class ThreeDDataStream : public com::DispatchObject<ThreeDDataStream, controls::I3DDataStream> {
 public:
  ThreeDDataStream(std::string bytes, std::u16string dataType)
      : bytes_(std::move(bytes)), dataType_(std::move(dataType)) {}
  static const com::MemberTable& Members();

  std::u16string DataType() { return dataType_; }
  com::HRESULT Read(uint8_t* buffer, int32_t* length) override;
  com::HRESULT get_Length(int32_t* length) override;
  com::HRESULT get_Position(int32_t* position) override;
  com::HRESULT Seek(int32_t position) override;

 private:
  std::string bytes_;
  std::u16string dataType_;
  size_t position_ = 0;
};

}  // namespace standins::word
