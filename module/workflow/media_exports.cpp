// The exports that put a media player or a 3D model into the active Word document.
#include <memory>

#include "module/include/errors/swallow.h"
#include "module/include/exports.h"
#include "module/media/media_inserter.h"
#include "platform/com/dispatch_client.h"
#include "platform/controls/three_d_control.h"

namespace vlmx {

namespace {

com::Dispatch ChildOf(const com::Dispatch& object, std::u16string_view name) {
  return com::Dispatch(object.Get<com::Ptr<com::IDispatch>>(name));
}

/// Adds the 3D control at the selection and lets it ask for its content; a control left without
/// content is removed again.
void Add3DControl(com::IDispatch* wordApp) {
  const com::Dispatch word{com::Ptr<com::IDispatch>(wordApp)};
  if (!word || ChildOf(word, u"Documents").Get<int32_t>(u"Count") == 0) return;
  const com::Dispatch shapes =
      ChildOf(ChildOf(ChildOf(word, u"ActiveWindow"), u"Selection"), u"InlineShapes");
  const com::Dispatch shape(shapes.Call<com::Ptr<com::IDispatch>>(
      u"AddOLEControl", std::u16string(controls::k3DControlClass), com::Omitted()));
  const com::Ptr<com::IDispatch> object =
      ChildOf(shape, u"OLEFormat").Get<com::Ptr<com::IDispatch>>(u"Object");
  const com::Dispatch control(object.As<controls::I3DOfficeControl>().As<com::IDispatch>());
  if (control.Call<int32_t>(controls::three_d_control::ChooseContent) == 0) shape.Call(u"Delete");
}

}  // namespace

}  // namespace vlmx

VLMX_EXPORT void VellumixAdd3DOfficeInsert(com::IDispatch* wordApp) {
  vlmx::Swallow(vlmx::ErrorKinds::Any, "VellumixAdd3DOfficeInsert",
                [wordApp] { vlmx::Add3DControl(wordApp); });
}

VLMX_EXPORT void VellumixAddMediaInOffice(com::IDispatch* wordApp) {
  vlmx::Swallow(vlmx::ErrorKinds::Any, "VellumixAddMediaInOffice", [wordApp] {
    const auto inserter = std::make_unique<vlmx::CMediaInserter>();
    inserter->InsertMediaObject(wordApp);
  });
}
