// Why a conversion failed, as plainly as the command line can tell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/error_observer.h"

namespace cli {

struct ConvertRequest;

/// The cause of a failed conversion, as the end of "vellumix: FILE: ...": a password refused in
/// FIPS mode says so in the add-in's words, since the module tells only a window, which the
/// command line never shows; a file that could not be read or written, among the errors
/// reported on the way, is named with the system's cause; any other failure is its result
/// code's cause.
std::string FailureCauseOf(int32_t result, const ConvertRequest& request,
                           const std::vector<com::ErrorReport>& reports);

/// "cannot write OUTPUT: CAUSE" (or read) for the last file failure among the reports, with the
/// user's own `output` when the failure is that file's; nothing when none failed.
std::optional<std::string> FileFailureCause(const std::vector<com::ErrorReport>& reports,
                                            const std::string& output);

}  // namespace cli
