// The exports that put a media player or a 3D model into the active Word document.
#include <memory>

#include "module/include/errors/swallow.h"
#include "module/include/exports.h"
#include "module/include/request_globals.h"
#include "module/media/media_inserter.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/message_box.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/strings.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"
#include "platform/com/dispatch_client.h"
#include "platform/controls/three_d_control.h"

namespace vlmx {

namespace {

com::Dispatch ChildOf(const com::Dispatch& object, std::u16string_view name) {
  return com::Dispatch(object.Get<com::Ptr<com::IDispatch>>(name));
}

/// The add-in's Word object and its strings for one message, released afterwards.
class AddinObjectsForOneMessage {
 public:
  AddinObjectsForOneMessage() {
    g_spAddinWord = com::CreateInstance<addin::IAddinWord>(addin::kWordProgId);
    g_spAddinStrings =
        CallForObject<addin::IAddinStrings>(g_spAddinWord.Get(), addin::word_object::StringsObject);
  }
  ~AddinObjectsForOneMessage() {
    g_spAddinStrings.Reset();
    g_spAddinWord.Reset();
  }
  AddinObjectsForOneMessage(const AddinObjectsForOneMessage&) = delete;
  AddinObjectsForOneMessage& operator=(const AddinObjectsForOneMessage&) = delete;
};

// A window that shows the e-mail envelope edits a message, where no control can go.
bool WindowRefusesControls(const com::Dispatch& window) { return window.Get<bool>(u"EnvelopeVisible"); }

void TellControlCannotGoHere() {
  const AddinObjectsForOneMessage addin;
  ShowAddinMessage(0, addin::strings::Cannot3DInWindow,
                   addin::message_box::Ok | addin::message_box::IconInformation);
}

/// Adds the 3D control at the selection and lets it ask for its content; a control left without
/// content is removed again. A control that stays leaves the document in design mode, where the
/// user places and sizes it.
void Add3DControl(com::IDispatch* wordApp) {
  const com::Dispatch word{com::Ptr<com::IDispatch>(wordApp)};
  if (!word || ChildOf(word, u"Documents").Get<int32_t>(u"Count") == 0) return;
  const com::Dispatch window = ChildOf(word, u"ActiveWindow");
  if (WindowRefusesControls(window)) return TellControlCannotGoHere();
  const com::Dispatch shapes = ChildOf(ChildOf(window, u"Selection"), u"InlineShapes");
  const com::Dispatch shape(shapes.Call<com::Ptr<com::IDispatch>>(
      u"AddOLEControl", std::u16string(controls::k3DControlClass), com::Omitted()));
  const com::Ptr<com::IDispatch> object =
      ChildOf(shape, u"OLEFormat").Get<com::Ptr<com::IDispatch>>(u"Object");
  const com::Dispatch control(object.As<controls::I3DOfficeControl>().As<com::IDispatch>());
  if (control.Call<int32_t>(controls::three_d_control::ChooseContent) == 0) return shape.Call(u"Delete");
  const com::Dispatch document = ChildOf(word, u"ActiveDocument");
  if (!document.Get<bool>(u"FormsDesign")) document.Call(u"ToggleFormsDesign");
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
