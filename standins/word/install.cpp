/*
 * Registers a class factory under Word's ProgID, so that creating that class gives an application
 * object, and then registers the control classes. The factory goes through NewApplication, which
 * makes a new ApplicationState on each call, so two applications do not share one.
 */
#include "standins/word/install.h"

#include "platform/com/class_factory.h"
#include "platform/com/guid.h"
#include "platform/word/application.h"
#include "standins/word/application/application.h"
#include "standins/word/application/application_state.h"
#include "standins/word/controls/hosted_controls.h"

namespace standins::word {
namespace {

/// The class id that Word's application is registered under.
constexpr com::CLSID kApplicationClsid = com::GuidFromText("{6C1F0B4E-3D2A-4E7B-9A51-0F2C8D7E4B10}");

}  // namespace

com::Ptr<com::IDispatch> NewApplication() {
  return NewApplicationObject(std::make_shared<ApplicationState>());
}

void Install() {
  com::RegisterClassFactory(::word::kApplicationProgId, kApplicationClsid,
                            [] { return com::Ptr<com::IUnknown>(NewApplication().Get()); });
  RegisterControlClasses();
}

}  // namespace standins::word
