/*
 * Turns the comma list of --bookmarks into the two flags of the add-in's bookmark choice, with
 * CLI11 rejecting unknown names while it parses.
 */
#include "cli/bookmark_choice.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "standins/addin/settings_store.h"

namespace cli {

namespace {

constexpr char kHeadings[] = "headings";
constexpr char kWordBookmarks[] = "word";
constexpr char kNone[] = "none";

bool Named(const std::vector<std::string>& names, const char* name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void AddBookmarksOption(CLI::App& convert, std::vector<std::string>& names) {
  // Set before parsing, so the list stays "headings" when the option is not given.
  names = {kHeadings};
  convert
      .add_option("--bookmarks", names,
                  "What becomes PDF bookmarks, a comma list: headings (the default), word (the "
                  "document's own bookmarks), or none")
      ->delimiter(',')
      ->check(CLI::IsMember({kHeadings, kWordBookmarks, kNone}));
}

void ApplyBookmarkChoice(const std::vector<std::string>& names) {
  standins::addin::BookmarkChoice choice;
  // "none" has no flag: alone it leaves both false, while "headings,word" sets both.
  choice.headings = Named(names, kHeadings);
  choice.wordBookmarks = Named(names, kWordBookmarks);
  standins::addin::SetBookmarkChoice(choice);
}

}  // namespace cli
