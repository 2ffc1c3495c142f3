#include "module/workflow/three_d_control_check.h"

#include <string_view>

#include "module/include/errors/swallow.h"
#include "module/include/request_globals.h"
#include "module/workflow/three_d_support.h"
#include "platform/com/dispatch_client.h"

namespace vlmx {

namespace {

constexpr std::u16string_view k3DControlClass = u"K3DOFC.K3DOfcCtrl.1";
/// The 3D control's check method.
constexpr com::DISPID kCheckMethod = 21;

/// The 3D control's own interface, through which the check is called.
class I3DControl : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{9A67DB64-1B36-4A7B-8A01-2CC01A93C8FB}");

 protected:
  ~I3DControl() = default;
};

struct CheckState {
  int32_t found = 0;
  int32_t answeredFalse = 0;
};

/// Runs the check call on a shape's control; a control without the interface is skipped.
void CheckControl(const com::Dispatch& format, CheckState& state) {
  Swallow(ErrorKinds::Com, "DocumentHas3DControl check", [&] {
    const com::Ptr<I3DControl> control = format.Get<com::Ptr<com::IDispatch>>(u"Object").TryAs<I3DControl>();
    if (!control) return;
    const bool answer = com::Dispatch(control.As<com::IDispatch>()).Call<bool>(kCheckMethod, int32_t{0});
    state.found = 1;
    if (!answer) state.answeredFalse = 1;
  });
}

/// The OLE format of a collection's item; none when it cannot be read.
com::Dispatch FormatOf(const com::Dispatch& collection, int32_t index) {
  com::Dispatch format;
  Swallow(ErrorKinds::Com, "DocumentHas3DControl item", [&] {
    const com::Dispatch item(collection.Get<com::Ptr<com::IDispatch>>(u"Item", index));
    format = com::Dispatch(item.Get<com::Ptr<com::IDispatch>>(u"OLEFormat"));
  });
  return format;
}

int32_t CountOf(const com::Dispatch& collection) {
  return SwallowOr(ErrorKinds::Com, "DocumentHas3DControl count", 0,
                   [&] { return collection ? collection.Get<int32_t>(u"Count") : 0; });
}

void ScanCollection(const com::Dispatch& document, std::u16string_view name, CheckState& state) {
  const com::Dispatch collection =
      SwallowOr(ErrorKinds::Com, "DocumentHas3DControl collection", com::Dispatch(),
                [&] { return com::Dispatch(document.Get<com::Ptr<com::IDispatch>>(name)); });
  const int32_t count = CountOf(collection);
  for (int32_t i = 1; i <= count; ++i) {
    const com::Dispatch format = FormatOf(collection, i);
    if (format && format.Get<std::u16string>(u"ClassType") == k3DControlClass) CheckControl(format, state);
  }
}

}  // namespace

int32_t DocumentHas3DControl(int32_t* answeredFalse) {
  if (answeredFalse != nullptr) *answeredFalse = 0;
  if (Is3DSupportInstalled() == 0) return 0;
  if (!g_spActiveDocument) throw com::Error(com::E_POINTER, "no active document");
  const com::Dispatch document(g_spActiveDocument);
  const bool saved = SwallowOr(ErrorKinds::Com, "DocumentHas3DControl saved", true,
                               [&] { return document.Get<bool>(u"Saved"); });
  CheckState state;
  ScanCollection(document, u"Shapes", state);
  ScanCollection(document, u"InlineShapes", state);
  if (saved) document.Put(u"Saved", true);
  if (answeredFalse != nullptr) *answeredFalse = state.answeredFalse;
  return state.found;
}

}  // namespace vlmx
