// The --bookmarks option of `convert`: what the add-in's user chose to become PDF bookmarks.
#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace cli {

/// Adds --bookmarks to `convert`; its names land in `names` (by default "headings").
void AddBookmarksOption(CLI::App& convert, std::vector<std::string>& names);
/// Makes the names the add-in's bookmark choice for the conversions of this process.
void ApplyBookmarkChoice(const std::vector<std::string>& names);

}  // namespace cli
