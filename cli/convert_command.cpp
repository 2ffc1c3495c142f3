#include "cli/convert_command.h"
#include "cli/failure_cause.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/accessibility_warnings.h"
#include "cli/conversion_options.h"
#include "cli/conversion_warnings.h"
#include "cli/error_echo.h"
#include "cli/host_process.h"
#include "cli/interrupt_as_cancel.h"
#include "cli/interrupt_rehearsal.h"
#include "cli/output_checks.h"
#include "cli/progress_bar.h"
#include "cli/result_text.h"
#include "cli/word_session.h"
#include "module/include/exports.h"
#include "platform/com/error.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"

namespace cli {

namespace {

void Complain(const std::string& file, const std::string& cause) {
  std::fprintf(stderr, "vellumix: %s: %s\n", file.c_str(), cause.c_str());
}

void Warn(const std::string& file, const std::string& warning) {
  std::fprintf(stderr, "vellumix: warning: %s: %s\n", file.c_str(), warning.c_str());
}

// After a complete PDF: what was substituted or left out and, for PDF/UA, what only the author
// can mend.
void WarnAboutTheResult(const ConvertRequest& request) {
  for (const std::string& warning : SubstitutionWarnings()) Warn(request.source, warning);
  if (!request.pdfua) return;
  for (const std::string& warning : AccessibilityWarnings(request.output)) Warn(request.source, warning);
}

bool IsCompletePdf(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) > 0;
}

int32_t Convert(com::IDispatch* word, const ConvertRequest& request) {
  const com::Ptr<addin::IConversionOptions> options = BuildConversionOptions(request);
  InterruptAsCancel interrupt;
  ProgressBar bar(std::filesystem::path(request.source).filename().string());
  const InterruptRehearsal rehearsal;
  return VellumixConvertUsingSettings(word, options.Get());
}

}  // namespace

int RunConvert(const ConvertRequest& request) {
  if (const auto refused = RefuseSource(request.source))
    return Complain(request.source, *refused), kExitFailure;
  if (const auto refused = RefuseOutput(request.source, request.output)) {
    return Complain(request.output, *refused), kExitFailure;
  }
  const ErrorEcho echo;
  standins::addin::Install();
  InstallHostProducts();
  com::Ptr<com::IDispatch> word;
  try {
    word = StartWord();
  } catch (const com::Error&) {
    Complain(request.source, "Word's application is not available, so nothing was converted");
    return kExitFailure;
  }
  try {
    OpenDocument(word.Get(), request.source);
  } catch (const com::Error& error) {
    Complain(request.source, std::string("Word cannot open the document (") + error.what() + ")");
    return kExitFailure;
  }
  ForgetConversionNotices();
  const int32_t result = Convert(word.Get(), request);
  QuitWord(word.Get());
  const bool complete = result == 0 && IsCompletePdf(request.output);
  if (complete) WarnAboutTheResult(request);
  if (result != 0) Complain(request.source, FailureCauseOf(result, request));
  if (result == 0 && !complete) Complain(request.output, "no complete PDF was written");
  return ExitStatusOf(result, complete);
}

}  // namespace cli
