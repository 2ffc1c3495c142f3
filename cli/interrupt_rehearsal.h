// A rehearsal of Ctrl-C for tests: with VELLUMIX_INTERRUPT_AT=P in the environment, the command
// line sends itself SIGINT once the conversion's progress reaches P percent, so the real signal
// handler and the module's own cancel run as they do for a user; with VELLUMIX_INTERRUPT_AT=save,
// once the PDF's save has started.
#pragma once

#include <memory>

namespace standins::pdflib {
class SaveObservation;
}  // namespace standins::pdflib

namespace cli {

/// The variable that asks for the rehearsal.
inline constexpr char kInterruptAtVariable[] = "VELLUMIX_INTERRUPT_AT";
/// Its value for a Ctrl-C during the save.
inline constexpr char kAtTheSave[] = "save";

/// Watches the progress while it lives, when the environment asks for it.
class InterruptRehearsal {
 public:
  InterruptRehearsal();
  ~InterruptRehearsal();
  InterruptRehearsal(const InterruptRehearsal&) = delete;
  InterruptRehearsal& operator=(const InterruptRehearsal&) = delete;

 private:
  bool watching_ = false;
  std::unique_ptr<standins::pdflib::SaveObservation> saving_;
};

}  // namespace cli
