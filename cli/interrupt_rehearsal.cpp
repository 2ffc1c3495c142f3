/*
 * Raises a real SIGINT in this process at a point chosen by an environment variable, either a
 * progress position or the start of the save. The constructor installs one of two observers, and
 * each raises the signal at most once.
 */
#include "cli/interrupt_rehearsal.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#include "standins/addin/session_hooks.h"
#include "standins/pdflib/documents/save_events.h"

namespace cli {

InterruptRehearsal::InterruptRehearsal() {
  const char* at = std::getenv(kInterruptAtVariable);
  if (at == nullptr) return;
  watching_ = true;
  if (std::string_view(at) == kAtTheSave) {
    saving_ = std::make_unique<standins::pdflib::SaveObservation>([raised = false](bool saving) mutable {
      if (raised || !saving) return;
      raised = true;
      std::raise(SIGINT);
    });
    return;
  }
  // Text that is not a number parses as 0. With "75" and reports at 60 and 80, the signal comes at
  // 80.
  const float threshold = std::strtof(at, nullptr);
  standins::addin::SetProgressObserver(
      [threshold, raised = false](float position, std::u16string_view) mutable {
        if (raised || position < threshold) return;
        raised = true;
        std::raise(SIGINT);
      });
}

InterruptRehearsal::~InterruptRehearsal() {
  // Without the variable nothing was installed, so an observer set by other code is left alone.
  if (!watching_) return;
  standins::addin::SetProgressObserver(nullptr);
  saving_.reset();
}

}  // namespace cli
