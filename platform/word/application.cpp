/*
 * Forwards the object-valued members of Word's application and its document collection by name,
 * wrapping each answer in its typed class. The bodies stand here because returning those classes
 * by value needs their full definitions.
 */
#include "platform/word/application.h"

#include "platform/com/class_factory.h"
#include "platform/word/all.h"

namespace word {

word::Documents Application::Documents() const { return Get<word::Documents>(u"Documents"); }
word::Document Application::ActiveDocument() const { return Get<word::Document>(u"ActiveDocument"); }
word::Window Application::ActiveWindow() const { return Get<word::Window>(u"ActiveWindow"); }
word::Selection Application::Selection() const { return Get<word::Selection>(u"Selection"); }
word::Options Application::Options() const { return Get<word::Options>(u"Options"); }
word::Document Documents::Item(int32_t index) const { return Call<word::Document>(u"Item", index); }
word::Document Documents::Item(std::u16string_view name) const { return Call<word::Document>(u"Item", name); }
word::Document Documents::Open(std::u16string_view path, std::optional<bool> confirmConversions,
                               std::optional<bool> readOnly) const {
  // Both options are passed on even when unset, so readOnly stays the third argument whether or
  // not confirmConversions is given.
  return Call<word::Document>(u"Open", path, confirmConversions, readOnly);
}

Application Application::Create() {
  // Works through plain IDispatch, so the created object is not asked for IApplication.
  return Application(com::CreateInstance<com::IDispatch>(kApplicationProgId));
}

}  // namespace word
