/*
 * Prints reported COM errors on stderr while an ErrorEcho lives, provided the environment variable
 * asks for it. The constructor reads the variable once and creates a Printer, which observes
 * errors through its scope member; otherwise the pointer stays null and nothing is printed.
 */
#include "cli/error_echo.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/com/error_observer.h"

namespace cli {
namespace {

const char* KindName(com::ErrorKind kind) {
  switch (kind) {
    case com::ErrorKind::Com:
      return "COM";
    case com::ErrorKind::Host:
      return "host";
    case com::ErrorKind::Other:
      break;
  }
  return "other";
}

const char* GapName(com::ErrorGap gap) {
  switch (gap) {
    case com::ErrorGap::UnknownMember:
      return " unknown member";
    case com::ErrorGap::UnboundSlot:
      return " unbound slot";
    case com::ErrorGap::None:
      break;
  }
  return "";
}

}  // namespace

class ErrorEcho::Printer final : private com::IErrorObserver {
 public:
  Printer() : scope_(*this) {}
  virtual ~Printer() = default;

 private:
  void OnError(const com::ErrorReport& report) override {
    // The mask keeps the low 32 bits, since a negative code is sign-extended by the cast: -1
    // prints as 0xffffffff, not as sixteen digits.
    std::fprintf(stderr, "vellumix: reported (%s%s) at %s: %s [0x%08" PRIx64 "]\n", KindName(report.kind),
                 GapName(report.gap), report.place.c_str(), report.message.c_str(),
                 static_cast<uint64_t>(report.code) & 0xffffffffu);
  }

  com::ScopedErrorObserver scope_;
};

bool ErrorEchoWanted() {
  const char* value = std::getenv(kErrorEchoVariable);
  // A variable that is set but empty also turns the echo on.
  return value != nullptr && std::string_view(value) != "0";
}

ErrorEcho::ErrorEcho() {
  if (ErrorEchoWanted()) printer_ = std::make_unique<Printer>();
}

// Defined here, where Printer is complete, because unique_ptr needs the full type to delete it.
ErrorEcho::~ErrorEcho() = default;

}  // namespace cli
