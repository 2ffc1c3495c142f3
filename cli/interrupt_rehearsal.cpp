#include "cli/interrupt_rehearsal.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include "standins/addin/session_hooks.h"

namespace cli {

InterruptRehearsal::InterruptRehearsal() {
  const char* at = std::getenv(kInterruptAtVariable);
  if (at == nullptr) return;
  const float threshold = std::strtof(at, nullptr);
  watching_ = true;
  standins::addin::SetProgressObserver(
      [threshold, raised = false](float position, std::u16string_view) mutable {
        if (raised || position < threshold) return;
        raised = true;
        std::raise(SIGINT);
      });
}

InterruptRehearsal::~InterruptRehearsal() {
  if (watching_) standins::addin::SetProgressObserver(nullptr);
}

}  // namespace cli
