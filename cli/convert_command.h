// `vellumix convert`: one document to one PDF.
#pragma once

#include "cli/request.h"

namespace cli {

/// Runs the conversion and returns the exit status; one line on stderr for each failure.
int RunConvert(const ConvertRequest& request);

}  // namespace cli
