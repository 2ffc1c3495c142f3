#include "module/workflow/three_d_control_check.h"

#include <string_view>

#include "module/include/errors/swallow.h"
#include "module/include/request_globals.h"
#include "module/marking/shape_walk.h"
#include "module/workflow/three_d_support.h"
#include "platform/com/dispatch_client.h"
#include "platform/controls/three_d_control.h"

namespace vlmx {

namespace {

struct CheckState {
  int32_t found = 0;
  int32_t answeredFalse = 0;
};

/// Runs the check call on a shape's control; a control without the interface is skipped.
void CheckControl(const com::Dispatch& format, CheckState& state) {
  Swallow(ErrorKinds::Com, "DocumentHas3DControl check", [&] {
    const com::Ptr<controls::I3DOfficeControl> control =
        format.Get<com::Ptr<com::IDispatch>>(u"Object").TryAs<controls::I3DOfficeControl>();
    if (!control) return;
    const bool answer =
        com::Dispatch(control.As<com::IDispatch>()).Call<bool>(controls::three_d_control::Check, int32_t{0});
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

/// Checks the controls of one of `owner`'s shape collections (a document's or a range's).
void ScanCollection(const com::Dispatch& owner, std::u16string_view name, CheckState& state) {
  const com::Dispatch collection =
      SwallowOr(ErrorKinds::Com, "DocumentHas3DControl collection", com::Dispatch(),
                [&] { return com::Dispatch(owner.Get<com::Ptr<com::IDispatch>>(name)); });
  const int32_t count = CountOf(collection);
  for (int32_t i = 1; i <= count; ++i) {
    const com::Dispatch format = FormatOf(collection, i);
    if (format && format.Get<std::u16string>(u"ClassType") == controls::k3DControlClass)
      CheckControl(format, state);
  }
}

/// The inline controls of the text of text boxes and of group and canvas items.
void ScanTextFrames(const com::Dispatch& document, CheckState& state) {
  const word::Document typed(com::Ptr<com::IDispatch>(document.Raw()));
  for (word::Range text = FindNextShape(typed, true); text; text = FindNextShape(typed, false))
    ScanCollection(text, u"InlineShapes", state);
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
  ScanTextFrames(document, state);
  if (saved) document.Put(u"Saved", true);
  if (answeredFalse != nullptr) *answeredFalse = state.answeredFalse;
  return state.found;
}

}  // namespace vlmx
