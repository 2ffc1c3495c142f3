#include "module/marking/media_controls.h"

#include "module/include/errors/swallow.h"
#include "module/marking/media_records.h"
#include "platform/com/error.h"
#include "platform/controls/player_control.h"
#include "platform/controls/three_d_control.h"
#include "platform/word/shapes.h"

namespace vlmx {
namespace {

/// The object's interface I, or null when it does not answer it; other refusals throw.
template <typename I>
com::Ptr<com::IDispatch> InterfaceOf(const word::OLEFormat& format) {
  const com::Ptr<com::IDispatch> object = format.Object();
  if (!object) return nullptr;
  void* face = nullptr;
  const com::HRESULT hr = object->QueryInterface(I::Iid, &face);
  if (hr == com::E_NOINTERFACE) return nullptr;
  if (com::FAILED(hr)) throw com::Error(hr, "the control's interface");
  return com::Ptr<com::IDispatch>::Adopt(static_cast<I*>(face));
}

}  // namespace

bool IsPlayerControlClass(std::u16string_view classType) {
  return classType.find(controls::kPlayerProgId) != std::u16string_view::npos;
}

bool Is3DControlClass(std::u16string_view classType) { return classType == controls::k3DControlClass; }

void ReadPlayerControl(MediaAnnotParams& record, const word::OLEFormat& format) {
  record.playerControl = InterfaceOf<controls::IGlintPlayer>(format);
  if (record.playerControl) record.kind = media_kind::Media;
}

void Read3DControl(MediaAnnotParams& record, const word::OLEFormat& format) {
  Swallow(ErrorKinds::Com, "Read3DControl",
          [&] { record.control3D = InterfaceOf<controls::I3DControl>(format); });
  if (record.control3D) record.kind = media_kind::ThreeD;
}

}  // namespace vlmx
