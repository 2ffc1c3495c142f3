// The engine route in this process, as the command line drives it, with a fault injected into
// the export call alone (opening and quitting Word are not counted).
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/com/error_observer.h"
#include "platform/win/scoped_user_profile.h"
#include "tests/faults/sweep/fault_plan.h"
#include "tests/support/engine_route/engine_route.h"

namespace faults {

/// The two ways a document is converted.
enum class Route { DynamicView, NoDynamicView };

/// The outcome of one conversion.
struct RunResult {
  int32_t result = 0;
  std::string pdf;  ///< the Linux path the PDF was asked for
  Census census;
  /// The documents open in Word after the export: at most the one it was given.
  int32_t documentsLeftOpen = 0;
  /// The errors the module swallowed during the conversion, as "place: message".
  std::vector<std::string> swallowed;
};

/// Installs the stand-ins and the module once per object and converts files in its profile, all
/// in one Word, as the add-in does.
class FaultRoute {
 public:
  FaultRoute();
  ~FaultRoute();
  FaultRoute(const FaultRoute&) = delete;
  FaultRoute& operator=(const FaultRoute&) = delete;

  /// Converts `docx` (a path) on `route` with `plan` injected into the export.
  RunResult Convert(const std::string& docx, Route route, FaultPlan plan = {});
  /// The PDF/A level the next conversions ask for: 1-6 (1a, 1b, 2a, 2b, 3a, 3b), 0 none.
  void ClaimPdfA(int32_t level) { pdfaLevel_ = level; }
  /// The Linux path of the profile folder, where documents and PDFs lie.
  const std::string& Folder() const { return profile_.Home(); }
  /// The gaps (missing members or slots) reported so far.
  std::vector<com::ErrorReport> Gaps() const { return errors_.Gaps(); }

 private:
  const win::ScopedUserProfile profile_;
  const com::ErrorRecorder errors_;
  const test_support::InstalledModule module_;
  com::Dispatch word_;
  int conversions_ = 0;
  int32_t pdfaLevel_ = 0;
};

/// A short name of the route, for messages.
const char* RouteName(Route route);

}  // namespace faults
