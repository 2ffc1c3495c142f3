// Why a conversion failed, as plainly as the command line can tell.
#pragma once

#include <cstdint>
#include <string>

namespace cli {

struct ConvertRequest;

/// The cause of a failed conversion, as the end of "vellumix: FILE: ...": a password refused in
/// FIPS mode says so in the add-in's words, since the module tells only a window, which the
/// command line never shows; any other failure is its result code's cause.
std::string FailureCauseOf(int32_t result, const ConvertRequest& request);

}  // namespace cli
