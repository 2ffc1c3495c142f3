// Word's main window ("OpusApp"): it keeps the application's active printer in step with the
// system default printer, as Word does when the change is announced to its window.
#pragma once

#include <functional>
#include <string>

#include "platform/win/windows.h"

namespace standins::word {

/// The class name of Word's main window.
inline constexpr char16_t kMainWindowClass[] = u"OpusApp";
/// The active printer of an application started where no default printer is set.
inline constexpr char16_t kFallbackPrinter[] = u"Vellumix Printer";

/// The system default printer, or the fallback when none is set.
std::u16string DefaultPrinterOrFallback();

/// Owns the main window for the application's lifetime.
class MainWindow {
 public:
  /// `defaultPrinterChanged` runs with the new default printer when the change is dispatched.
  explicit MainWindow(std::function<void(const std::u16string&)> defaultPrinterChanged);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  win::HWND Handle() const { return window_; }

 private:
  win::HWND window_;
};

}  // namespace standins::word
