#include "cli/command_suggestion.h"

#include <algorithm>
#include <numeric>

namespace cli {
namespace {

/// The most edits at which a typed name still reads as a slip of the hand.
constexpr size_t kMostEdits = 2;

/// Insertions, deletions and substitutions that turn one text into the other.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), size_t{0});
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::optional<std::string> NearestCommand(std::string_view typed, const std::vector<std::string>& commands) {
  std::optional<std::string> nearest;
  size_t best = kMostEdits + 1;
  for (const std::string& command : commands) {
    const size_t distance = command.starts_with(typed) && !typed.empty() ? 0 : EditDistance(typed, command);
    if (distance < best) {
      best = distance;
      nearest = command;
    }
  }
  return nearest;
}

}  // namespace cli
