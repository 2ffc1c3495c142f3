// `vellumix convert --route print`: the add-in's print route, the module driven step by step
// around two prints of the marked document.
#pragma once

#include "cli/request.h"

namespace cli {

/// Runs the print route and returns the exit status; one line on stderr for each failure and
/// each question the add-in answered.
int RunPrintRoute(const ConvertRequest& request);

}  // namespace cli
