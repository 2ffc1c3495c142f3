/*
 * Creates a top-level window whose handler watches for changed printer settings and passes the new
 * default printer to a callback.
 */
#include "standins/word/application/main_window.h"

#include <string_view>

#include "platform/win/printers.h"

namespace standins::word {
namespace {

// The string is optional in this message, so null has to be ruled out before a string view is made
// from it.
bool NamesPrinterSection(win::LPARAM lParam) {
  const auto* section = reinterpret_cast<const char16_t*>(lParam);
  return section != nullptr && std::u16string_view(section) == win::kPrinterSettingSection;
}

}  // namespace

std::u16string DefaultPrinterOrFallback() {
  std::u16string name;
  return win::GetDefaultPrinterW(name) ? name : std::u16string(kFallbackPrinter);
}

MainWindow::MainWindow(std::function<void(const std::u16string&)> defaultPrinterChanged)
    : window_(win::CreateTopLevelWindow(kMainWindowClass, [changed = std::move(defaultPrinterChanged)](
                                                              win::UINT message, win::WPARAM,
                                                              win::LPARAM lParam) {
        std::u16string name;
        // The order matters: lParam can be read as a string only once the message is known. With
        // no default printer set, the callback does not run and the previous name stays.
        if (message == win::WM_SETTINGCHANGE && NamesPrinterSection(lParam) && win::GetDefaultPrinterW(name))
          changed(name);
      })) {}

MainWindow::~MainWindow() { win::DestroyWindow(window_); }

}  // namespace standins::word
