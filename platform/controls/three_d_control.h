// The 3D control that Word documents hold (K3DOFC.K3DOfcCtrl.1): the members that its insertion
// and the 3D annotation use. The control's dispatch interface answers by dispatch id; its view, node and
// cross-section objects answer typed interfaces whose methods come in the order declared here and
// deliver their values through out parameters.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/guid.h"
#include "platform/com/types.h"

namespace controls {

/// The control's class, as an OLE object's ClassType names it (case matters).
inline constexpr std::u16string_view k3DControlClass = u"K3DOFC.K3DOfcCtrl.1";

/// The control's own dispatch interface.
class I3DControl : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{6E3D0C01-59A7-4B8E-9C2D-3D0F1A7C2B01}");

 protected:
  ~I3DControl() = default;
};

/// The control's interface as its insertion and the conversion's check know it; the same object
/// answers both.
class I3DOfficeControl : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{9A67DB64-1B36-4A7B-8A01-2CC01A93C8FB}");

 protected:
  ~I3DOfficeControl() = default;
};

/// Dispatch ids of I3DControl and I3DOfficeControl.
namespace three_d_control {
/// Method (no arguments, VT_I4): asks the user for the 3D content; 0 when none was chosen.
inline constexpr com::DISPID ChooseContent = 1;
/// Property: the poster picture, an OLE picture object whose "Handle" is a bitmap handle.
inline constexpr com::DISPID PosterPicture = 3;
/// Property: the model's bytes.
inline constexpr com::DISPID ModelData = 5;
/// Property: the instantiation script's bytes.
inline constexpr com::DISPID ScriptData = 7;
/// Property: the current view, an object that answers I3DView.
inline constexpr com::DISPID CurrentView = 14;
/// Property: the number of views of the model (VT_I4).
inline constexpr com::DISPID ViewCount = 19;
/// Method (VT_I4 index): the view with that index.
inline constexpr com::DISPID ViewAt = 20;
/// Method (VT_I4 0, VT_BOOL): whether the control's content can be converted.
inline constexpr com::DISPID Check = 21;
}  // namespace three_d_control

/// The model and script data objects: their bytes, read in one piece. Their format is the
/// dispatch property "DataType" (a BSTR), on the model object only.
class I3DDataStream : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{6E3D0C01-59A7-4B8E-9C2D-3D0F1A7C2B05}");

  /// Copies up to *length bytes into the buffer; *length becomes the count copied.
  virtual com::HRESULT Read(uint8_t* buffer, int32_t* length) = 0;
  virtual com::HRESULT get_Length(int32_t* length) = 0;
  /// The position of the next Read.
  virtual com::HRESULT get_Position(int32_t* position) = 0;
  /// Moves the position of the next Read.
  virtual com::HRESULT Seek(int32_t position) = 0;

 protected:
  ~I3DDataStream() = default;
};

/// The name of the model object's format property.
inline constexpr std::u16string_view kDataTypeProperty = u"DataType";

/// One view of the model: camera, projection, background, nodes, cross sections and modes.
class I3DView : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{6E3D0C01-59A7-4B8E-9C2D-3D0F1A7C2B02}");

  virtual com::HRESULT get_ExternalName(com::BSTR* name) = 0;
  /// How far the centre of orbit lies from the camera.
  virtual com::HRESULT get_CenterOfOrbit(double* distance) = 0;
  /// 0 perspective, 1 orthographic.
  virtual com::HRESULT get_ProjectionKind(int32_t* kind) = 0;
  virtual com::HRESULT get_ExplicitClipping(com::VARIANT_BOOL* explicitClipping) = 0;
  virtual com::HRESULT get_NearClip(double* plane) = 0;
  virtual com::HRESULT get_FarClip(double* plane) = 0;
  /// 0 Min, 1 Max, 2 W, 3 H, 4 a perspective scale of its own.
  virtual com::HRESULT get_ScaleMode(int32_t* mode) = 0;
  /// In radians.
  virtual com::HRESULT get_FieldOfView(double* radians) = 0;
  virtual com::HRESULT get_PerspectiveScale(double* scale) = 0;
  virtual com::HRESULT get_OrthographicScale(double* scale) = 0;
  /// Fills 12 values: the camera-to-world matrix.
  virtual com::HRESULT GetCameraToWorld(double* matrix) = 0;
  virtual com::HRESULT GetBackgroundColor(double* red, double* green, double* blue) = 0;
  virtual com::HRESULT get_InternalName(com::BSTR* name) = 0;
  /// The node with an index from 0; may deliver null.
  virtual com::HRESULT GetNode(int32_t index, com::IUnknown** node) = 0;
  virtual com::HRESULT get_NodeCount(int32_t* count) = 0;
  virtual com::HRESULT get_CrossSectionCount(int32_t* count) = 0;
  /// The cross section with an index from 0; may deliver null.
  virtual com::HRESULT GetCrossSection(int32_t index, com::IUnknown** section) = 0;
  virtual com::HRESULT get_RenderMode(com::BSTR* mode) = 0;
  virtual com::HRESULT get_LightingScheme(com::BSTR* scheme) = 0;

 protected:
  ~I3DView() = default;
};

/// One part of the model as a view shows it.
class I3DNode : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{6E3D0C01-59A7-4B8E-9C2D-3D0F1A7C2B03}");

  virtual com::HRESULT get_Name(com::BSTR* name) = 0;
  /// Fills 12 values: the node's matrix.
  virtual com::HRESULT GetMatrix(double* matrix) = 0;
  virtual com::HRESULT get_Opacity(double* opacity) = 0;
  virtual com::HRESULT get_Visible(com::VARIANT_BOOL* visible) = 0;
  virtual com::HRESULT get_RenderMode(com::BSTR* mode) = 0;

 protected:
  ~I3DNode() = default;
};

/// A plane that cuts the model.
class I3DCrossSection : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{6E3D0C01-59A7-4B8E-9C2D-3D0F1A7C2B04}");

  virtual com::HRESULT get_PlaneOpacity(double* opacity) = 0;
  virtual com::HRESULT GetPlaneColor(double* c1, double* c2, double* c3) = 0;
  virtual com::HRESULT get_PlaneColorSpace(com::BSTR* space) = 0;
  virtual com::HRESULT get_IntersectionVisible(com::VARIANT_BOOL* visible) = 0;
  virtual com::HRESULT get_IntersectionColorSpace(com::BSTR* space) = 0;
  /// The centre and a flag: a negative flag means that the centre is not given.
  virtual com::HRESULT GetCenter(double* x, double* y, double* z, int16_t* flag) = 0;
  virtual com::HRESULT GetIntersectionColor(double* c1, double* c2, double* c3) = 0;
  /// For each axis a flag (not 0: the axis is left free) and a value.
  virtual com::HRESULT GetOrientation(int16_t* xFlag, double* x, int16_t* yFlag, double* y, int16_t* zFlag,
                                      double* z) = 0;

 protected:
  ~I3DCrossSection() = default;
};

}  // namespace controls
