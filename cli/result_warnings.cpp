/*
 * Gathers the warnings about a finished PDF from several checks and prints them to stderr in a
 * fixed order: substitutions, a dropped PDF/A claim, then PDF/UA matters.
 */
#include "cli/result_warnings.h"

#include <cstdio>
#include <string>

#include "cli/accessibility_warnings.h"
#include "cli/claim_check.h"
#include "cli/conversion_warnings.h"
#include "cli/request.h"

namespace cli {
namespace {

void Warn(const std::string& file, const std::string& warning) {
  std::fprintf(stderr, "vellumix: warning: %s: %s\n", file.c_str(), warning.c_str());
}

}  // namespace

void WarnAboutTheResult(const ConvertRequest& request) {
  for (const std::string& warning : SubstitutionWarnings()) Warn(request.source, warning);
  if (const auto dropped = DroppedClaimWarning(request.output, request.pdfaLevel))
    Warn(request.source, *dropped);
  // An untagged PDF is no PDF/UA file: advice on its tags would only mislead.
  if (const auto dropped = DroppedPdfuaClaimWarning(request.output, request.pdfua))
    return Warn(request.source, *dropped);
  // Accessibility advice is gathered only when PDF/UA was asked for and the check above reported
  // no dropped claim.
  if (!request.pdfua) return;
  for (const std::string& warning : AccessibilityWarnings(request.output)) Warn(request.source, warning);
}

}  // namespace cli
