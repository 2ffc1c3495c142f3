// Word's application and one document, with what the engine step asks of them, the document
// also giving the engine its model and layout. Opening the file again counts the reopen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/com/member_binding.h"
#include "standins/engine/source/document_source.h"
#include "standins/layout/adapter/layout_binding.h"

namespace road_test {

/// What the doubles record across reopens.
struct WordLog {
  int opens = 0;
  int32_t automationSecurity = 1;
  int32_t securityAtOpen = 0;
  int closes = 0;
  bool trackRevisions = true;
  bool autoWordSelection = true;
};

/// A view, a pane's view or Word's options: a bag of the properties the step reads and writes.
class Settings : public com::DispatchObject<Settings> {
 public:
  static const com::MemberTable& Members();
  int32_t Type() { return type; }
  void SetType(int32_t value) { type = value; }
  bool Flag() { return false; }
  void SetFlag(bool) {}
  int32_t SeekView() { return seekView; }
  void SetSeekView(int32_t value) { seekView = value; }
  bool AutoWordSelection() { return log->autoWordSelection; }
  void SetAutoWordSelection(bool value) { log->autoWordSelection = value; }
  com::Ptr<com::IDispatch> View() { return com::Ptr<com::IDispatch>(this); }
  com::Ptr<com::IDispatch> Item(int32_t) { return com::Ptr<com::IDispatch>(this); }
  int32_t Count() { return 0; }
  void SetCount(int32_t) {}
  int32_t LanguageID() { return 1033; }

  int32_t type = 3;
  int32_t seekView = 0;
  std::shared_ptr<WordLog> log;
};

class Application;

/// One built-in document property.
class Property : public com::DispatchObject<Property> {
 public:
  Property(std::u16string name, std::u16string value) : name_(std::move(name)), value_(std::move(value)) {}
  static const com::MemberTable& Members();
  std::u16string Name() { return name_; }
  std::u16string Value() { return value_; }

 private:
  std::u16string name_;
  std::u16string value_;
};

/// The built-in properties: a title, a subject and an author; the others empty.
class Properties : public com::DispatchObject<Properties> {
 public:
  static const com::MemberTable& Members();
  com::Ptr<com::IDispatch> Item(com::Variant key);
};

class Document
    : public com::DispatchObject<Document, com::IDispatch, standins::engine::IEngineDocumentSource> {
 public:
  Document(const std::string& docx, std::u16string fullName, Application* word);
  /// A new document object, held through its dispatch face.
  static com::Ptr<com::IDispatch> Make(const std::string& docx, std::u16string fullName, Application* word);
  static const com::MemberTable& Members();

  standins::document::Document* Model() override { return model_.get(); }
  standins::layout::DocumentLayout* Layout() override { return &binding_->Layout(); }
  bool Selection(standins::engine::StoryRange*) override { return false; }

  std::u16string FullName() { return fullName_; }
  std::u16string Name();
  std::u16string Path();
  bool Saved() { return saved; }
  void SetSaved(bool value) { saved = value; }
  bool ReadOnly() { return false; }
  bool TrackRevisions() { return log_->trackRevisions; }
  void SetTrackRevisions(bool value) { log_->trackRevisions = value; }
  com::Ptr<com::IDispatch> Window();
  com::Ptr<com::IDispatch> ApplicationObject();
  com::Ptr<com::IDispatch> Counted();
  com::Ptr<com::IDispatch> BuiltIns() { return com::Make<Properties>(); }
  void Close(std::optional<com::Variant>, std::optional<com::Variant>, std::optional<com::Variant>);
  void Activate() {}

  bool saved = true;

 private:
  std::unique_ptr<standins::document::Document> model_;
  std::unique_ptr<standins::layout::LayoutBinding> binding_;
  std::u16string fullName_;
  Application* word_;
  std::shared_ptr<WordLog> log_;
  com::Ptr<Settings> window_;
};

class Application : public com::DispatchObject<Application> {
 public:
  Application(std::string docx, std::u16string fullName);
  static const com::MemberTable& Members();

  std::u16string Version() { return u"16.0"; }
  com::Ptr<com::IDispatch> Documents() { return com::Ptr<com::IDispatch>(this); }
  com::Ptr<com::IDispatch> Open(std::u16string path, std::optional<com::Variant>,
                                std::optional<com::Variant>);
  com::Ptr<com::IDispatch> Options() { return options_; }
  int32_t AutomationSecurity() { return log->automationSecurity; }
  void SetAutomationSecurity(int32_t value) { log->automationSecurity = value; }
  bool ScreenUpdating() { return true; }
  void SetScreenUpdating(bool) {}

  /// The document open now.
  com::Ptr<com::IDispatch> document;
  std::shared_ptr<WordLog> log = std::make_shared<WordLog>();

 private:
  std::string docx_;
  std::u16string fullName_;
  com::Ptr<Settings> options_;
};

}  // namespace road_test
