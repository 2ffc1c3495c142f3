/*
 * Answers what a client of the 3D control asks of a view, a picture or a data stream. A view mixes
 * stored state (name, orbit distance, camera matrix) with fixed answers for projection, clipping,
 * scales, colours, nodes and cross sections. Results mostly go out through Give, which turns a
 * null pointer into an error code. A stream serves its bytes from a position that Read advances
 * and Seek sets, and both keep it between 0 and the byte count.
 */
#include "standins/word/controls/three_d_parts.h"

#include <algorithm>
#include <cstring>

#include "platform/com/bstr.h"
#include "platform/win/bitmaps.h"

namespace standins::word {
namespace {

constexpr int32_t kPerspective = 0;
constexpr int32_t kScaleMin = 0;
constexpr double kFieldOfView = 0.5;  // radians
constexpr double kNearClip = 0.1, kFarClip = 1000.0;

// The caller owns the string it gets: Detach gives up the wrapper's hold, so the text is not freed
// on return.
com::HRESULT Give(com::BSTR* out, std::u16string_view text) {
  if (out == nullptr) return com::E_POINTER;
  *out = com::Bstr(text).Detach();
  return com::S_OK;
}

// Both arguments must deduce the same T, so constants are spelled with their type: a plain 0 for a
// VARIANT_BOOL* would not compile.
template <typename T>
com::HRESULT Give(T* out, T value) {
  if (out == nullptr) return com::E_POINTER;
  *out = value;
  return com::S_OK;
}

}  // namespace

const com::MemberTable& ThreeDView::Members() {
  static const com::MemberTable table(u"K3DView", {});
  return table;
}

com::HRESULT ThreeDView::get_ExternalName(com::BSTR* name) { return Give(name, state_.name); }
com::HRESULT ThreeDView::get_CenterOfOrbit(double* distance) { return Give(distance, state_.centerOfOrbit); }
com::HRESULT ThreeDView::get_ProjectionKind(int32_t* kind) { return Give(kind, kPerspective); }
com::HRESULT ThreeDView::get_ExplicitClipping(com::VARIANT_BOOL* clipping) {
  return Give(clipping, com::VARIANT_BOOL{0});
}
com::HRESULT ThreeDView::get_NearClip(double* plane) { return Give(plane, kNearClip); }
com::HRESULT ThreeDView::get_FarClip(double* plane) { return Give(plane, kFarClip); }
com::HRESULT ThreeDView::get_ScaleMode(int32_t* mode) { return Give(mode, kScaleMin); }
com::HRESULT ThreeDView::get_FieldOfView(double* radians) { return Give(radians, kFieldOfView); }
com::HRESULT ThreeDView::get_PerspectiveScale(double* scale) { return Give(scale, 1.0); }
com::HRESULT ThreeDView::get_OrthographicScale(double* scale) { return Give(scale, 1.0); }

// Writes twelve doubles, so the caller's buffer must have room for them; the pointer alone gives
// no size to check.
com::HRESULT ThreeDView::GetCameraToWorld(double* matrix) {
  if (matrix == nullptr) return com::E_POINTER;
  std::copy(state_.cameraToWorld.begin(), state_.cameraToWorld.end(), matrix);
  return com::S_OK;
}

com::HRESULT ThreeDView::GetBackgroundColor(double* red, double* green, double* blue) {
  if (red == nullptr || green == nullptr || blue == nullptr) return com::E_POINTER;
  *red = *green = *blue = 1.0;
  return com::S_OK;
}

com::HRESULT ThreeDView::get_InternalName(com::BSTR* name) { return Give(name, state_.name); }
// Refuses each index, in step with the count of 0 that get_NodeCount reports.
com::HRESULT ThreeDView::GetNode(int32_t, com::IUnknown**) { return com::E_INVALIDARG; }
com::HRESULT ThreeDView::get_NodeCount(int32_t* count) { return Give(count, int32_t{0}); }
com::HRESULT ThreeDView::get_CrossSectionCount(int32_t* count) { return Give(count, int32_t{0}); }
com::HRESULT ThreeDView::GetCrossSection(int32_t, com::IUnknown**) { return com::E_INVALIDARG; }
com::HRESULT ThreeDView::get_RenderMode(com::BSTR* mode) { return Give(mode, u"Solid"); }
com::HRESULT ThreeDView::get_LightingScheme(com::BSTR* scheme) { return Give(scheme, u"Artwork"); }

const com::MemberTable& ThreeDPicture::Members() {
  using M = com::Member<ThreeDPicture>;
  static const com::MemberTable table(u"K3DPicture", {M::Get(u"Handle", &ThreeDPicture::Handle)});
  return table;
}

int32_t ThreeDPicture::Handle() {
  win::DibBits white;
  white.width = white.height = 1;
  // One pixel at 24 bits takes 3 bytes, and bitmap rows are padded to a multiple of 4, hence a row
  // of 4 bytes that ends in 0.
  white.bitsPerPixel = 24;
  white.bytesPerRow = 4;
  white.rows = {0xFF, 0xFF, 0xFF, 0};
  return static_cast<int32_t>(win::CreateDibSection(std::move(white)));
}

const com::MemberTable& ThreeDDataStream::Members() {
  using M = com::Member<ThreeDDataStream>;
  static const com::MemberTable table(u"K3DDataStream",
                                      {M::Get(controls::kDataTypeProperty, &ThreeDDataStream::DataType)});
  return table;
}

com::HRESULT ThreeDDataStream::Read(uint8_t* buffer, int32_t* length) {
  if (buffer == nullptr || length == nullptr || *length < 0) return com::E_POINTER;
  // The subtraction cannot wrap, as position_ stays within the size. With 10 bytes, position 8 and
  // a request for 4, count is 2 and the position becomes 10; the next read succeeds with a length
  // of 0, which marks the end.
  const size_t count = std::min(static_cast<size_t>(*length), bytes_.size() - position_);
  std::memcpy(buffer, bytes_.data() + position_, count);
  position_ += count;
  *length = static_cast<int32_t>(count);
  return com::S_OK;
}

com::HRESULT ThreeDDataStream::get_Length(int32_t* length) {
  return Give(length, static_cast<int32_t>(bytes_.size()));
}

com::HRESULT ThreeDDataStream::get_Position(int32_t* position) {
  return Give(position, static_cast<int32_t>(position_));
}

com::HRESULT ThreeDDataStream::Seek(int32_t position) {
  // The end itself is a valid position: with 10 bytes, 0 to 10 are taken, while -1 and 11 fail and
  // leave the position as it was.
  if (position < 0 || static_cast<size_t>(position) > bytes_.size()) return com::E_INVALIDARG;
  position_ = static_cast<size_t>(position);
  return com::S_OK;
}

}  // namespace standins::word
