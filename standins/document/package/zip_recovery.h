// Recovering a zip archive whose central directory is damaged or missing (a truncated download, a
// damaged disk), from the local headers in front of each entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standins::document {

/// The archive's entries as found by walking their local headers, with a new central directory
/// written for them; nullopt when no entry is found. Entries cut short are left out; damaged data
/// still fails when that entry is read.
std::optional<std::string> RebuildCentralDirectory(std::string_view bytes);

}  // namespace standins::document
