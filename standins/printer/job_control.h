// The job-control values a program leaves for the PDF printer under the key named by the job's
// document name: where the printed PDF goes, and how the job runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standins::printer {

/// The key under HKEY_CURRENT_USER whose subkeys hold one job's values each.
inline constexpr char16_t kJobControlKey[] = u"SOFTWARE\\Orvel\\Pendrix Kalvester\\PrinterJobControl";
/// The longest subkey name: a job's document name is cut to it.
inline constexpr size_t kMaxJobKeyName = 200;

/// What one job's key says.
struct JobControl {
  /// OutFile: the PDF to write (a Windows path).
  std::u16string outFile;
  /// JobOptions: the job-options file; the printer reads none of its options.
  std::u16string jobOptions;
};

/// The subkey name of a job: its document name with '\' as '/', at most 200 characters.
std::u16string JobKeyName(std::u16string_view documentName);

/// Reads and removes the values of the job of `documentName`: they serve one job. None when no
/// key or no OutFile is there.
std::optional<JobControl> TakeJobControl(std::u16string_view documentName);

}  // namespace standins::printer
