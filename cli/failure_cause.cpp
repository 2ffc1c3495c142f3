/*
 * Chooses the most telling explanation for a failed conversion. FailureCauseOf tries three sources
 * from the most specific to the most general: the FIPS mode refusal, then a file failure found in
 * the error reports, then the text for the result code. The registry and the reports are only
 * read, so the order of the tests alone decides the answer.
 */
#include "cli/failure_cause.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "cli/request.h"
#include "cli/result_text.h"
#include "module/include/last_error.h"
#include "platform/addin/strings.h"
#include "platform/pdf/file_failure.h"
#include "platform/win/registry.h"
#include "platform/win/text.h"
#include "standins/addin/string_table.h"

namespace cli {
namespace {

/// The host's general settings, where it notes that the system runs in FIPS mode.
constexpr char16_t kGeneralKey[] = u"Software\\Orvel\\Orvel Pendrix\\QX\\ZTGeneral";
constexpr char16_t kFipsModeValue[] = u"bFIPSMode";

/// Whether FIPS mode is on, read as the conversion reads it.
bool IsFipsModeOn() {
  // A missing key, a missing value or a value of another type all count as FIPS mode being off.
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(win::HKEY_CURRENT_USER, kGeneralKey, win::KEY_QUERY_VALUE, &key) != 0) return false;
  win::DWORD value = 0;
  win::DWORD size = sizeof value;
  win::DWORD type = 0;
  const win::LSTATUS status = win::RegQueryValueExW(key, kFipsModeValue, &type, &value, &size);
  win::RegCloseKey(key);
  return status == 0 && type == win::REG_DWORD && value != 0;
}

bool AsksForAPassword(const ConvertRequest& request) {
  return !request.security.openPassword.empty() || !request.security.permissionsPassword.empty();
}

// Compares resolved paths, so a relative "out.pdf" matches its absolute form and a symbolic link
// matches its target; the file itself need not exist.
bool IsSameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code error;
  return fs::weakly_canonical(fs::absolute(a), error) == fs::weakly_canonical(fs::absolute(b), error);
}

}  // namespace

std::optional<std::string> FileFailureCause(const std::vector<com::ErrorReport>& reports,
                                            const std::string& output) {
  // Walks backwards so that the latest file failure wins; reports whose message describes no file
  // failure are skipped.
  for (auto report = reports.rbegin(); report != reports.rend(); ++report) {
    const std::optional<pdf::FileFailure> failure = pdf::FindFileFailure(report->message);
    if (!failure) continue;
    const std::string path = IsSameFile(failure->path, output) ? output : failure->path;
    return pdf::FileFailureText(failure->action, path, failure->cause);
  }
  return std::nullopt;
}

std::string FailureCauseOf(int32_t result, const ConvertRequest& request,
                           const std::vector<com::ErrorReport>& reports) {
  // All three conditions are needed, because the general failure code alone does not point to FIPS
  // mode. If the add-in has no text for it, the search goes on below.
  if (result == vlmx::last_error::Failure && AsksForAPassword(request) && IsFipsModeOn()) {
    if (const std::optional<std::u16string_view> text = standins::addin::AddinText(addin::strings::FipsMode))
      return win::Utf16ToUtf8(std::u16string(*text));
  }
  if (std::optional<std::string> file = FileFailureCause(reports, request.output)) return *file;
  return CauseOf(result);
}

}  // namespace cli
