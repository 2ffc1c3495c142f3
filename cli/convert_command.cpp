/*
 * Carries one conversion from the first checks to the exit status. Source and output are checked
 * before Word starts; then the document is opened, the page range fitted to it, and the module
 * converts through Word. Word is quit before the result is judged, and warnings about the result
 * follow only a complete PDF. Complaints and warnings go to stderr, each with the file it
 * concerns.
 */
#include "cli/convert_command.h"
#include "cli/failure_cause.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/conversion_options.h"
#include "cli/conversion_warnings.h"
#include "cli/error_echo.h"
#include "cli/host_process.h"
#include "cli/interrupt_as_cancel.h"
#include "cli/interrupt_rehearsal.h"
#include "cli/output_checks.h"
#include "cli/pages_in_document.h"
#include "cli/plain_cause.h"
#include "cli/progress_bar.h"
#include "cli/result_text.h"
#include "cli/result_warnings.h"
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

// Complete here means a regular file that is not empty; the contents are not parsed.
bool IsCompletePdf(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) > 0;
}

// The request with its page range cut at the document's last page; nothing, after saying why,
// when the range starts after it.
std::optional<ConvertRequest> WithPagesOfTheDocument(const ConvertRequest& request,
                                                     com::IDispatch* document) {
  if (!request.pages) return request;
  const int32_t count = PageCount(document);
  // In a document of 5 pages, 4-9 is cut to 4-5 with a warning, while 7-9 yields nothing and ends
  // the command.
  const std::optional<PageRange> pages = PagesInDocument(*request.pages, count);
  if (!pages) {
    Complain(request.source, PagesOptionText(*request.pages) + ": the document has only " +
                                 PageCountText(count) + ", so nothing was converted");
    return std::nullopt;
  }
  // Fitting only ever moves the end of the range, so an equal last page means that nothing was
  // cut.
  if (pages->last == request.pages->last) return request;
  Warn(request.source, PagesOptionText(*request.pages) + ": the document has " + PageCountText(count) +
                           ", so only " + PagesOptionText(*pages) + " are converted");
  ConvertRequest fitted = request;
  fitted.pages = pages;
  return fitted;
}

// The interrupt handling, the progress bar and the rehearsal are guards that last just for the
// module call. They are destroyed in reverse order on return, so the rehearsal ends first and the
// interrupt handling last.
int32_t Convert(com::IDispatch* word, const ConvertRequest& request) {
  const com::Ptr<addin::IConversionOptions> options = BuildConversionOptions(request);
  InterruptAsCancel interrupt;
  ProgressBar bar(std::filesystem::path(request.source).filename().string());
  const InterruptRehearsal rehearsal;
  return VellumixConvertUsingSettings(word, options.Get());
}

}  // namespace

int RunConvert(const ConvertRequest& request) {
  // The comma operator prints the complaint first and then makes the exit status the returned
  // value.
  if (const auto refused = RefuseSource(request.source))
    return Complain(request.source, *refused), kExitFailure;
  if (const auto refused = RefuseOutput(request.source, request.output)) {
    return Complain(request.output, *refused), kExitFailure;
  }
  // Held by name so that it lasts until the function returns; an unnamed temporary would end on
  // this line.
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
  com::Ptr<com::IDispatch> document;
  try {
    document = OpenDocument(word.Get(), request.source);
  } catch (const com::Error& error) {
    Complain(request.source, "Word cannot open the document: " + PlainCause(error));
    return kExitFailure;
  }
  // An exception means that the pages could not be counted, an empty value that the range lies
  // beyond the document. The first exits as a failure, the second as a usage error, and Word is
  // quit in both.
  std::optional<ConvertRequest> fitted;
  try {
    fitted = WithPagesOfTheDocument(request, document.Get());
  } catch (const com::Error& error) {
    Complain(request.source, "Word cannot count the document's pages: " + PlainCause(error));
    QuitWord(word.Get());
    return kExitFailure;
  }
  if (!fitted) {
    QuitWord(word.Get());
    return kExitUsage;
  }
  // Cleared right before converting, so that the later warnings speak of this conversion alone.
  ForgetConversionNotices();
  const int32_t result = Convert(word.Get(), *fitted);
  QuitWord(word.Get());
  // A result of 0 is not enough by itself: the output must also exist and hold something. From
  // here on the fitted request is used, so messages match the pages really converted.
  const bool complete = result == 0 && IsCompletePdf(fitted->output);
  if (complete) WarnAboutTheResult(*fitted);
  // At most one of these two complaints is printed, since the second needs a result of 0.
  if (result != 0) Complain(fitted->source, FailureCauseOf(result, *fitted));
  if (result == 0 && !complete) Complain(fitted->output, "no complete PDF was written");
  return ExitStatusOf(result, complete);
}

}  // namespace cli
