// Application, Documents and Options: Word itself and its open documents.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/com/variant.h"
#include "platform/word/application.h"

namespace standins::word {

class ApplicationState;

/// Word's Application object.
class Application : public com::DispatchObject<Application, ::word::IApplication> {
 public:
  explicit Application(std::shared_ptr<ApplicationState> state);
  static const com::MemberTable& Members();

  /// The state behind it, for tests that set the version.
  ApplicationState& State() { return *state_; }

  std::u16string Version();
  bool ScreenUpdating();
  void SetScreenUpdating(bool value);
  bool Visible();
  void SetVisible(bool value);
  int32_t DisplayAlerts();
  void SetDisplayAlerts(int32_t value);
  /// The macro security of files opened from here on (MsoAutomationSecurity).
  int32_t AutomationSecurity();
  void SetAutomationSecurity(int32_t value);
  std::u16string ActivePrinter();
  void SetActivePrinter(const std::u16string& printer);
  com::Ptr<com::IDispatch> Documents();
  com::Ptr<com::IDispatch> ActiveDocument();
  com::Ptr<com::IDispatch> ActiveWindow();
  com::Ptr<com::IDispatch> Selection();
  com::Ptr<com::IDispatch> Options();
  com::Ptr<com::IDispatch> LanguageSettings();
  /// A regional setting by its WdInternationalIndex; only the product language id is known here.
  int32_t International(int32_t index);
  /// The size of Word's main window, in points.
  int32_t Height();
  void SetHeight(int32_t value);
  int32_t Width();
  void SetWidth(int32_t value);
  com::Ptr<com::IDispatch> Browser();
  void Activate() {}
  /// Closes every document without saving.
  void Quit(std::optional<com::Variant> saveChanges, std::optional<com::Variant> originalFormat,
            std::optional<com::Variant> routeDocument);

 private:
  std::shared_ptr<ApplicationState> state_;
};

/// The open documents.
class Documents : public com::DispatchObject<Documents> {
 public:
  explicit Documents(std::shared_ptr<ApplicationState> state) : state_(std::move(state)) {}
  static const com::MemberTable& Members();
  int32_t Count();
  /// By index from 1, or by name (or full name), ignoring case.
  com::Ptr<com::IDispatch> Item(const com::Variant& index);
  /// Opens a .docx file; fails with a one-line reason.
  com::Ptr<com::IDispatch> Open(const std::u16string& fileName,
                                std::optional<com::Variant> confirmConversions, std::optional<bool> readOnly,
                                std::optional<com::Variant> addToRecentFiles,
                                std::optional<com::Variant> passwordDocument);

 private:
  std::shared_ptr<ApplicationState> state_;
};

/// The browse object of the vertical scroll bar: what "next" and "previous" jump to.
class Browser : public com::DispatchObject<Browser> {
 public:
  explicit Browser(std::shared_ptr<ApplicationState> state) : state_(std::move(state)) {}
  static const com::MemberTable& Members();
  /// A WdBrowseTarget.
  int32_t Target();
  void SetTarget(int32_t target);

 private:
  std::shared_ptr<ApplicationState> state_;
};

/// Word's options.
class Options : public com::DispatchObject<Options> {
 public:
  explicit Options(std::shared_ptr<ApplicationState> state) : state_(std::move(state)) {}
  static const com::MemberTable& Members();
  ApplicationState& State() { return *state_; }

 private:
  std::shared_ptr<ApplicationState> state_;
};

/// The Application object over `state`.
com::Ptr<com::IDispatch> NewApplicationObject(const std::shared_ptr<ApplicationState>& state);

}  // namespace standins::word
