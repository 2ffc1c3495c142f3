/*
 * Copies a 3D control's model, script and current view over COM into a C3DData record. DataObject
 * asks the control for a data object, ReadAll copies its bytes and SubtypeOf reads its format. In
 * the two data reads a COM failure ends as a null object or as empty bytes, while the view read
 * lets errors through to its caller.
 */
#include "module/media/three_d_read_back.h"

#include <optional>
#include <vector>

#include "module/include/errors/swallow.h"
#include "module/media/c3d_data.h"
#include "module/media/required_interface.h"
#include "module/media/three_d_control.h"
#include "module/workflow/dispatch_helpers.h"
#include "platform/com/dispatch_client.h"
#include "platform/com/variant.h"

namespace vlmx {
namespace {

constexpr char16_t kDefaultSubtype[] = u"U3D";
/// The position that the data objects are read from.
constexpr int32_t kStreamStart = 0;

/// The data object of a dispatch property, or null when the control gives none.
com::Ptr<I3DDataStream> DataObject(com::IDispatch* control, com::DISPID property) {
  // RequireInterface raises an error for a missing object or interface; swallowing it here gives
  // the callers a null pointer to test instead.
  return SwallowOr(ErrorKinds::Com, "3D data object", com::Ptr<I3DDataStream>(), [&] {
    const com::Dispatch face{com::Ptr<com::IDispatch>(control)};
    return RequireInterface<I3DDataStream>(face.Get<com::Ptr<com::IDispatch>>(property).Get());
  });
}

/// The object's bytes; nothing when a step fails.
std::optional<std::vector<uint8_t>> ReadAll(I3DDataStream& stream) {
  int32_t length = 0;
  if (com::FAILED(stream.get_Length(&length)) || length < 0) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  if (com::FAILED(stream.Seek(kStreamStart))) return std::nullopt;
  // Goes in as the room in the buffer and comes back as the bytes delivered. A short read counts
  // as a failure, so a partly filled buffer is not returned.
  int32_t read = length;
  if (com::FAILED(stream.Read(bytes.data(), &read)) || read != length) return std::nullopt;
  return bytes;
}

std::u16string SubtypeOf(I3DDataStream& model) {
  com::Variant type;
  const com::HRESULT hr = DispatchGetPropertyByName(&model, controls::kDataTypeProperty.data(), &type, 0);
  // A failed call, another variant type or a null string falls back to the default. The length
  // comes from the BSTR itself, so embedded zeros survive.
  if (com::FAILED(hr) || type.vt != com::VT_BSTR || type.bstrVal == nullptr) return kDefaultSubtype;
  return std::u16string(type.bstrVal, com::SysStringLen(type.bstrVal));
}

}  // namespace

bool Read3DModelData(C3DData& data, com::IDispatch* control) {
  const com::Ptr<I3DDataStream> model = DataObject(control, three_d_control::ModelData);
  if (!model) return false;
  data.m_subtype = SubtypeOf(*model);
  data.m_modelData = ReadAll(*model).value_or(std::vector<uint8_t>());
  return true;
}

void Read3DScriptData(C3DData& data, com::IDispatch* control) {
  if (const com::Ptr<I3DDataStream> script = DataObject(control, three_d_control::ScriptData))
    data.m_scriptData = ReadAll(*script).value_or(std::vector<uint8_t>());
}

void Read3DDefaultView(C3DData& data, com::IDispatch* control) {
  const com::Dispatch face{com::Ptr<com::IDispatch>(control)};
  const com::Ptr<com::IDispatch> view = face.Get<com::Ptr<com::IDispatch>>(three_d_control::CurrentView);
  data.CreateDefaultView(view.Get());
}

}  // namespace vlmx
