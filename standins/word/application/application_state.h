// What Word's application keeps: its settings, options and open documents.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standins/word/application/main_window.h"

namespace standins::word {

class DocumentState;
class ReadFiles;

/// The options the module reads and sets (Application.Options).
struct OptionsState {
  bool pagination = true;
  bool autoWordSelection = true;
  bool printHiddenText = false;
  bool printFieldCodes = false;
  bool updateFieldsAtPrint = false;
  bool mapPaperSize = false;
  bool printReverse = false;
  /// wdPoints.
  int32_t measurementUnit = 3;
};

/// The application's state, shared by its objects.
class ApplicationState : public std::enable_shared_from_this<ApplicationState> {
 public:
  /// The version Word reports; a test may set another.
  std::u16string version = u"16.0";
  bool screenUpdating = true;
  bool visible = false;
  /// wdAlertsAll.
  int32_t displayAlerts = -1;
  /// msoAutomationSecurityLow: what an application started by automation has.
  int32_t automationSecurity = 1;
  /// Follows the system default printer while the main window's messages are dispatched.
  std::u16string activePrinter = DefaultPrinterOrFallback();
  /// The main window's size in points.
  int32_t height = 600;
  int32_t width = 800;
  /// wdBrowsePage.
  int32_t browserTarget = 1;
  OptionsState options;
  MainWindow mainWindow{[this](const std::u16string& printer) { activePrinter = printer; }};

  ApplicationState();
  ~ApplicationState();

  /// Opens a .docx file given by a Windows path; throws com::Error with a one-line reason.
  std::shared_ptr<DocumentState> Open(std::u16string_view windowsPath);
  /// Forgets a document that was closed; the next one becomes active.
  void Forget(const DocumentState& document);
  /// Makes a document the active one.
  void Activate(const std::shared_ptr<DocumentState>& document);
  /// Adds a document made here (a merge's result) as the active one.
  void AddDocument(const std::shared_ptr<DocumentState>& document) { Adopt(document); }
  /// The documents that merges have made, which number their names.
  int32_t mergedDocuments = 0;

  const std::vector<std::shared_ptr<DocumentState>>& Documents() const { return documents_; }
  /// The active document; null when none is open.
  std::shared_ptr<DocumentState> Active() const { return active_; }

 private:
  void Adopt(const std::shared_ptr<DocumentState>& document);

  std::vector<std::shared_ptr<DocumentState>> documents_;
  std::shared_ptr<DocumentState> active_;
  /// Shared with the documents whose reading was put off.
  std::shared_ptr<ReadFiles> readFiles_;
};

}  // namespace standins::word
