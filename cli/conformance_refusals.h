// The combinations of options that a standard the request names forbids. The module converts
// whatever it is given, so the command line refuses these before any work starts.
#pragma once

#include <optional>
#include <string>

#include "cli/request.h"

namespace cli {

/// Why the request's options cannot make a conforming file; nothing when they can.
std::optional<std::string> RefuseCombination(const ConvertRequest& request);

}  // namespace cli
