/*
 * Answers the property and method calls that the engine step makes on Word, from a few objects
 * that stand in for its object model. Each class publishes a member table, and a call by name
 * lands on the C++ method listed there. The application creates a document in its constructor and
 * a fresh one on each Open, both loaded from the same docx. One WordLog, owned jointly by the
 * application, its options, the documents and their windows, carries counts and settings across
 * reopens.
 */
#include "tests/e2e/engine_road/word_with_source.h"

#include "standins/document/model/document.h"

namespace road_test {

const com::MemberTable& Settings::Members() {
  using M = com::Member<Settings>;
  // Flag reads false whatever was written, and View, Panes and Item all return this same object,
  // so a chain such as Panes, Item, View ends on the Settings it began with and shares its Type
  // and SeekView.
  static const com::MemberTable table(
      u"Settings",
      {
          M::Property(u"Type", &Settings::Type, &Settings::SetType),
          M::Property(u"Draft", &Settings::Flag, &Settings::SetFlag),
          M::Property(u"ShowHiddenText", &Settings::Flag, &Settings::SetFlag),
          M::Property(u"ShowAll", &Settings::Flag, &Settings::SetFlag),
          M::Property(u"SeekView", &Settings::SeekView, &Settings::SetSeekView),
          M::Property(u"AutoWordSelection", &Settings::AutoWordSelection, &Settings::SetAutoWordSelection),
          M::Property(u"Pagination", &Settings::Flag, &Settings::SetFlag),
          M::Get(u"PrintHiddenText", &Settings::Flag),
          M::Property(u"ShowXMLMarkup", &Settings::Count, &Settings::SetCount),
          M::Get(u"View", &Settings::View),
          M::Get(u"Panes", &Settings::View),
          M::Get(u"Item", &Settings::Item),
          M::Get(u"Count", &Settings::Count),
          M::Get(u"LanguageID", &Settings::LanguageID),
      });
  return table;
}

const com::MemberTable& Property::Members() {
  using M = com::Member<Property>;
  static const com::MemberTable table(u"Property",
                                      {M::Get(u"Name", &Property::Name), M::Get(u"Value", &Property::Value)});
  return table;
}

const com::MemberTable& Properties::Members() {
  using M = com::Member<Properties>;
  static const com::MemberTable table(u"Properties", {M::Get(u"Item", &Properties::Item)});
  return table;
}

com::Ptr<com::IDispatch> Properties::Item(com::Variant key) {
  // A text key is echoed as the property's name, with the value "Results" whatever the name:
  // asking for "Title" gives "Results", while number 1 gives "Quarterly Report".
  if (key.Type() == com::VT_BSTR)
    return com::Make<Property>(com::FromVariant<std::u16string>(key), u"Results");
  // Converting to VT_I4 first lets other numeric variants select a case too.
  switch (com::FromVariant<int32_t>(key.ConvertedTo(com::VT_I4))) {
    case 1:
      return com::Make<Property>(u"Title", u"Quarterly Report");
    case 2:
      return com::Make<Property>(u"Subject", u"Results");
    case 3:
      return com::Make<Property>(u"Author", u"A. Writer");
    default:
      return com::Make<Property>(u"Keywords", u"");
  }
}

// The binding refers to the model, so model_ must stay declared before binding_. The word pointer
// is not owning, and its log must already exist here.
Document::Document(const std::string& docx, std::u16string fullName, Application* word)
    : model_(standins::document::Document::OpenFile(docx)),
      binding_(std::make_unique<standins::layout::LayoutBinding>(*model_)),
      fullName_(std::move(fullName)),
      word_(word),
      log_(word->log),
      window_(com::Make<Settings>()) {
  // AutoWordSelection dereferences the log, so the window needs it before its first use.
  window_->log = log_;
}

com::Ptr<com::IDispatch> Document::Make(const std::string& docx, std::u16string fullName, Application* word) {
  return com::Ptr<com::IDispatch>(
      static_cast<com::IDispatch*>(new Document(docx, std::move(fullName), word)));
}

const com::MemberTable& Document::Members() {
  using M = com::Member<Document>;
  static const com::MemberTable table(
      u"Document",
      {
          M::Get(u"FullName", &Document::FullName),
          M::Get(u"Name", &Document::Name),
          M::Get(u"Path", &Document::Path),
          M::Property(u"Saved", &Document::Saved, &Document::SetSaved),
          M::Get(u"ReadOnly", &Document::ReadOnly),
          M::Property(u"TrackRevisions", &Document::TrackRevisions, &Document::SetTrackRevisions),
          M::Get(u"ActiveWindow", &Document::Window),
          M::Get(u"Application", &Document::ApplicationObject),
          M::Get(u"Bookmarks", &Document::Counted),
          M::Get(u"Tables", &Document::Counted),
          M::Get(u"CustomDocumentProperties", &Document::Counted),
          M::Get(u"BuiltInDocumentProperties", &Document::BuiltIns),
          M::Get(u"Content", &Document::Window),
          M::Method(u"Close", &Document::Close),
          M::Method(u"Activate", &Document::Activate),
      });
  return table;
}

// With no backslash, rfind gives npos and adding 1 wraps to 0, so the whole name is returned;
// "C:\a\b.docx" gives "b.docx".
std::u16string Document::Name() { return fullName_.substr(fullName_.rfind(u'\\') + 1); }

std::u16string Document::Path() { return fullName_.substr(0, fullName_.rfind(u'\\')); }

com::Ptr<com::IDispatch> Document::Window() { return window_; }

com::Ptr<com::IDispatch> Document::ApplicationObject() { return com::Ptr<com::IDispatch>(word_); }

// The window serves as an empty collection, since its Count is 0.
com::Ptr<com::IDispatch> Document::Counted() { return window_; }

void Document::Close(std::optional<com::Variant>, std::optional<com::Variant>, std::optional<com::Variant>) {
  // Only the count changes; the model stays loaded.
  ++log_->closes;
}

Application::Application(std::string docx, std::u16string fullName)
    : docx_(std::move(docx)), fullName_(std::move(fullName)), options_(com::Make<Settings>()) {
  options_->log = log;
  // The document copies this object's log, which its member initializer has already created.
  // Calling Make directly keeps this first document out of the opens count.
  document = Document::Make(docx_, fullName_, this);
}

const com::MemberTable& Application::Members() {
  using M = com::Member<Application>;
  // Documents returns the application itself, which is why Open is listed here.
  static const com::MemberTable table(
      u"Application",
      {
          M::Get(u"Version", &Application::Version),
          M::Get(u"Documents", &Application::Documents),
          M::Method(u"Open", &Application::Open),
          M::Get(u"Options", &Application::Options),
          M::Property(u"AutomationSecurity", &Application::AutomationSecurity,
                      &Application::SetAutomationSecurity),
          M::Property(u"ScreenUpdating", &Application::ScreenUpdating, &Application::SetScreenUpdating),
      });
  return table;
}

com::Ptr<com::IDispatch> Application::Open(std::u16string path, std::optional<com::Variant>,
                                           std::optional<com::Variant>) {
  ++log->opens;
  // Keeps the level in force at this call, so putting the setting back later does not hide it: set
  // 3, open, set 1 leaves 3 here.
  log->securityAtOpen = log->automationSecurity;
  // The content comes from docx_; the path given only becomes the new document's full name.
  document = Document::Make(docx_, path, this);
  return document;
}

}  // namespace road_test
