/*
 * Puts Word's application, its open documents, its options and its browse target behind automation
 * objects that keep no settings of their own. Each of these holds a shared pointer to an
 * ApplicationState and works on it directly, so two objects made from the same state see each
 * other's changes. A static member table per class maps the automation names to methods; the
 * options are the exception, their entries reaching straight into the fields of OptionsState.
 * Getters that need a document take the active one through Required, which turns a missing
 * document into an error.
 */
#include "standins/word/application/application.h"

#include <algorithm>

#include "platform/com/ascii_case.h"
#include "platform/com/value_conversion.h"
#include "platform/win/printers.h"
#include "platform/word/constants.h"
#include "standins/word/application/application_state.h"
#include "standins/word/application/language_settings.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/document/document.h"
#include "standins/word/document/document_state.h"
#include "standins/word/selection/selection.h"
#include "standins/word/window/window.h"

namespace standins::word {
namespace {

// Passes the document through unchanged, or ends the call with kCommandFailed when it is null, so
// the getters that use it never build an object over a null document.
std::shared_ptr<DocumentState> Required(const std::shared_ptr<DocumentState>& document) {
  if (!document) Fail(kCommandFailed, "no document is open");
  return document;
}

/// A read-write option over one field of the options.
template <typename T>
com::MemberEntry OptionEntry(std::u16string_view name, T OptionsState::*field) {
  // The lambdas capture only the pointer to the field. The object arrives as `self` at the call,
  // which lets one static table serve every Options object; `self` must therefore really be an
  // Options.
  com::MemberEntry entry{std::u16string(name)};
  entry.get = [field](void* self, com::CallFrame& frame) {
    frame.RequirePositional(0, 0);
    frame.SetResult(com::ToVariant(static_cast<Options*>(self)->State().options.*field));
  };
  entry.put = [field](void* self, com::CallFrame& frame) {
    // A property put carries its new value at a position of its own. Without one the put is
    // refused and the option stays as it was.
    const com::VARIANT* value = frame.Argument(com::kPutValuePosition);
    if (value == nullptr) throw com::ArgumentError(com::DISP_E_PARAMNOTOPTIONAL, com::kPutValuePosition);
    // T is deduced from the field, so the conversion follows it: bool for `pagination`, int32_t
    // for `measurementUnit`. It runs before the assignment, so a conversion that throws leaves the
    // old value in place.
    static_cast<Options*>(self)->State().options.*field = com::FromVariant<T>(*value);
  };
  return entry;
}

}  // namespace

Application::Application(std::shared_ptr<ApplicationState> state) : state_(std::move(state)) {}

const com::MemberTable& Application::Members() {
  using M = com::Member<Application>;
  using A = Application;
  // Built at the first call and shared by all Application objects from then on. The entries hold
  // member pointers, not values, so nothing in the table depends on the object that happened to be
  // first.
  static const com::MemberTable table(
      u"Application",
      EitherWay({
          M::Get(u"Version", &A::Version),
          M::Property(u"ScreenUpdating", &A::ScreenUpdating, &A::SetScreenUpdating),
          M::Property(u"Visible", &A::Visible, &A::SetVisible),
          M::Property(u"DisplayAlerts", &A::DisplayAlerts, &A::SetDisplayAlerts),
          M::Property(u"ActivePrinter", &A::ActivePrinter, &A::SetActivePrinter),
          M::Property(u"AutomationSecurity", &A::AutomationSecurity, &A::SetAutomationSecurity),
          M::Get(u"Documents", &A::Documents),
          M::Get(u"ActiveDocument", &A::ActiveDocument),
          M::Get(u"ActiveWindow", &A::ActiveWindow),
          M::Get(u"Selection", &A::Selection),
          M::Get(u"Options", &A::Options),
          M::Get(u"LanguageSettings", &A::LanguageSettings),
          M::Get(u"International", &A::International),
          M::Property(u"Height", &A::Height, &A::SetHeight),
          M::Property(u"Width", &A::Width, &A::SetWidth),
          M::Get(u"Browser", &A::Browser),
          M::Method(u"Activate", &A::Activate),
          M::Method(u"Quit", &A::Quit),
      }));
  return table;
}

std::u16string Application::Version() { return state_->version; }
bool Application::ScreenUpdating() { return state_->screenUpdating; }
void Application::SetScreenUpdating(bool value) { state_->screenUpdating = value; }
bool Application::Visible() { return state_->visible; }
void Application::SetVisible(bool value) { state_->visible = value; }
int32_t Application::DisplayAlerts() { return state_->displayAlerts; }
void Application::SetDisplayAlerts(int32_t value) { state_->displayAlerts = value; }
int32_t Application::AutomationSecurity() { return state_->automationSecurity; }
void Application::SetAutomationSecurity(int32_t value) { state_->automationSecurity = value; }
std::u16string Application::ActivePrinter() { return state_->activePrinter; }
void Application::SetActivePrinter(const std::u16string& printer) {
  // The installed printers are listed anew at each call, and the name must match one exactly,
  // including case. A refused name leaves the active printer as it was. An accepted one lasts
  // until the next set or until the main window reports a new default printer, which writes the
  // same field.
  const std::vector<std::u16string> installed = win::EnumPrinterNames();
  if (std::find(installed.begin(), installed.end(), printer) == installed.end())
    Fail(kCommandFailed, "no printer of that name is installed");
  state_->activePrinter = printer;
}
int32_t Application::Height() { return state_->height; }
void Application::SetHeight(int32_t value) { state_->height = value; }
int32_t Application::Width() { return state_->width; }
void Application::SetWidth(int32_t value) { state_->width = value; }
// `class` is needed here: inside Application the name Browser means this method, which hides the
// type of the same name. The getters for Documents, Options and LanguageSettings do the same.
com::Ptr<com::IDispatch> Application::Browser() { return com::Make<class Browser>(state_); }

const com::MemberTable& Browser::Members() {
  using M = com::Member<Browser>;
  static const com::MemberTable table(
      u"Browser", EitherWay({M::Property(u"Target", &Browser::Target, &Browser::SetTarget)}));
  return table;
}

int32_t Browser::Target() { return state_->browserTarget; }
void Browser::SetTarget(int32_t target) { state_->browserTarget = target; }

com::Ptr<com::IDispatch> Application::Documents() { return com::Make<class Documents>(state_); }

// The active document is looked up at the call, so a script that wants the current one after
// opening or closing documents has to ask again.
com::Ptr<com::IDispatch> Application::ActiveDocument() {
  return NewDocumentObject(Required(state_->Active()));
}

com::Ptr<com::IDispatch> Application::ActiveWindow() { return com::Make<Window>(Required(state_->Active())); }

com::Ptr<com::IDispatch> Application::Selection() { return NewSelection(Required(state_->Active())); }

com::Ptr<com::IDispatch> Application::Options() { return com::Make<class Options>(state_); }

com::Ptr<com::IDispatch> Application::LanguageSettings() { return com::Make<class LanguageSettings>(); }

// The product language is the language Word's menus are in: here, the process's locale.
int32_t Application::International(int32_t index) {
  if (index != static_cast<int32_t>(::word::WdInternationalIndex::ProductLanguageId))
    Fail(kValueOutOfRange, "no such regional setting here");
  return ProcessLanguageId();
}

// All three arguments are accepted and ignored. Documents go from the last opened to the first:
// with A, B and C open, C is closed first and A last, after which no document is active. The loop
// ends only because Forget removes the entry it is given. The settings in the state are kept.
void Application::Quit(std::optional<com::Variant>, std::optional<com::Variant>,
                       std::optional<com::Variant>) {
  while (!state_->Documents().empty()) {
    // A copy of the pointer, not a reference into the list: Forget erases the list's entry while
    // it is still working with a reference to this document.
    const std::shared_ptr<DocumentState> document = state_->Documents().back();
    document->MarkClosed();
    state_->Forget(*document);
  }
}

const com::MemberTable& Documents::Members() {
  using M = com::Member<Documents>;
  static const com::MemberTable table(u"Documents",
                                      EitherWay({
                                          M::Get(u"Count", &Documents::Count),
                                          M::Method(u"Item", com::DISPID_VALUE, &Documents::Item),
                                          M::Method(u"Open", &Documents::Open),
                                      }));
  return table;
}

int32_t Documents::Count() { return static_cast<int32_t>(state_->Documents().size()); }

// A string is looked up as a name, and anything else is converted to a number, so the string "2"
// means a document called 2 and not the second one.
com::Ptr<com::IDispatch> Documents::Item(const com::Variant& index) {
  const auto& documents = state_->Documents();
  if (index.vt == com::VT_BSTR) {
    const std::u16string name = com::FoldAsciiCase(com::FromVariant<std::u16string>(index));
    // The list is searched in opening order and the first match wins. When two open files in
    // different folders share a short name, only the full name reaches the later one.
    for (const auto& document : documents) {
      if (com::FoldAsciiCase(document->Name()) == name || com::FoldAsciiCase(document->FullName()) == name) {
        return NewDocumentObject(document);
      }
    }
    NoSuchMember("no open document of that name");
  }
  const int32_t number = com::FromVariant<int32_t>(index);
  // Numbers start at 1: with two documents open, 1 and 2 map to entries 0 and 1, while 0 and 3 are
  // refused. The check must come before the cast, which would turn a negative number into a huge
  // index.
  if (number < 1 || number > Count()) NoSuchMember("no such document");
  return NewDocumentObject(documents[static_cast<size_t>(number - 1)]);
}

com::Ptr<com::IDispatch> Documents::Open(const std::u16string& fileName, std::optional<com::Variant>,
                                         std::optional<bool> readOnly, std::optional<com::Variant>,
                                         std::optional<com::Variant>) {
  // Throws before anything is added when the file can't be opened. On success the document is
  // already in the list and active when this returns.
  std::shared_ptr<DocumentState> document = state_->Open(fileName);
  // An omitted argument counts as false. The other optional arguments have no effect.
  document->readOnly = readOnly.value_or(false);
  return NewDocumentObject(document);
}

const com::MemberTable& Options::Members() {
  static const com::MemberTable table(
      u"Options", EitherWay({
                      OptionEntry(u"Pagination", &OptionsState::pagination),
                      OptionEntry(u"AutoWordSelection", &OptionsState::autoWordSelection),
                      OptionEntry(u"PrintHiddenText", &OptionsState::printHiddenText),
                      OptionEntry(u"PrintFieldCodes", &OptionsState::printFieldCodes),
                      OptionEntry(u"UpdateFieldsAtPrint", &OptionsState::updateFieldsAtPrint),
                      OptionEntry(u"MapPaperSize", &OptionsState::mapPaperSize),
                      OptionEntry(u"PrintReverse", &OptionsState::printReverse),
                      OptionEntry(u"MeasurementUnit", &OptionsState::measurementUnit),
                  }));
  return table;
}

com::Ptr<com::IDispatch> NewApplicationObject(const std::shared_ptr<ApplicationState>& state) {
  return com::Make<Application>(state);
}

}  // namespace standins::word
