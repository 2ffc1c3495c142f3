// The refusals before any work: an output that would overwrite the source or cannot be written.
#pragma once

#include <optional>
#include <string>

namespace cli {

/// Why the output path is refused, or nothing when it is fine.
std::optional<std::string> RefuseOutput(const std::string& source, const std::string& output);

/// Why the source cannot be read, or nothing when it is fine.
std::optional<std::string> RefuseSource(const std::string& source);

/// The source with its extension replaced by ".pdf".
std::string DefaultOutput(const std::string& source);

}  // namespace cli
