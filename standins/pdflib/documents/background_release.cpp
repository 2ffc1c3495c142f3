#include "standins/pdflib/documents/background_release.h"

#include "standins/pdflib/documents/qpdf_headers.h"

#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace standins::pdflib {
namespace {

/// qpdf makes the placeholder that a destroyed document leaves in its objects on first use,
/// as a function static. Making it here, before the releaser exists, lets it outlive the
/// releaser, whose end at the process's exit waits for a release that may still use it.
void MakeLibraryTeardownStatics() {
  QPDF scratch;
  scratch.emptyPDF();
  scratch.makeIndirectObject(QPDFObjectHandle::newInteger(0));
}

/// The one helper thread that a release runs on, joined before the next starts.
class Releaser {
 public:
  Releaser() { MakeLibraryTeardownStatics(); }
  ~Releaser() { Finish(); }
  Releaser(const Releaser&) = delete;
  Releaser& operator=(const Releaser&) = delete;

  void Hand(std::shared_ptr<void> owned) {
    const std::lock_guard<std::mutex> guard(lock_);
    JoinWorker();
    try {
      worker_ = std::thread([owned = std::move(owned)]() mutable { owned.reset(); });
    } catch (const std::system_error&) {
      // The lambda that holds `owned` is destroyed here, on this thread.
    }
  }

  void Finish() {
    const std::lock_guard<std::mutex> guard(lock_);
    JoinWorker();
  }

 private:
  void JoinWorker() {
    if (worker_.joinable()) worker_.join();
  }

  std::mutex lock_;
  std::thread worker_;
};

Releaser& TheReleaser() {
  static Releaser releaser;
  return releaser;
}

}  // namespace

void ReleaseInBackground(std::shared_ptr<void> owned) { TheReleaser().Hand(std::move(owned)); }

void FinishBackgroundRelease() { TheReleaser().Finish(); }

}  // namespace standins::pdflib
