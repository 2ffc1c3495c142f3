// Lets go of a save's large temporaries on a helper thread, so that the saving thread goes on
// while they are taken apart: the qpdf copy of every object costs about a tenth of the writer's
// time to destroy.
#pragma once

#include <memory>

namespace standins::pdflib {

/// Destroys `owned` on a helper thread, once any release handed over before it has ended, so
/// that at most one is under way. Destroys it on the calling thread when no thread can be
/// started. What `owned` holds must not need anything that the caller may change or free
/// meanwhile.
void ReleaseInBackground(std::shared_ptr<void> owned);

/// Returns once everything handed to ReleaseInBackground is gone. Also done at the process's end.
void FinishBackgroundRelease();

}  // namespace standins::pdflib
