// The refusals before any work: an output that would overwrite the source or cannot be written.
#pragma once

#include <optional>
#include <string>

namespace cli {

/// Why the output path is refused, or nothing when it is fine. A symbolic link is judged by the
/// file it names, which the save replaces; a device, a pipe, a socket or a folder is refused.
/// A missing output folder is made, as `merge` makes its folder.
std::optional<std::string> RefuseOutput(const std::string& source, const std::string& output);

/// Why an existing path, followed through its links, is no file to replace, with `role` ("the
/// output") as the subject; nothing when it is a regular file or does not exist.
std::optional<std::string> RefuseNonFile(const std::string& path, const std::string& role);

/// Why the source cannot be read, or nothing when it is fine.
std::optional<std::string> RefuseSource(const std::string& source);

/// The source with its extension replaced by ".pdf".
std::string DefaultOutput(const std::string& source);

}  // namespace cli
