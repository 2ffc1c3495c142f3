// The prefix filter of the shared log: a trie of the '|'-separated prefixes that let lines through.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

namespace vlmx::PendLogManager {

struct PendLogConfig;

/// One node of the prefix trie over bytes.
struct LogFilterTrie {
  std::unordered_map<char, std::unique_ptr<LogFilterTrie>> children;
  bool terminal = false;
};

/// Builds the trie of the configuration's filter text into its filter-trie pointer.
void BuildLogFilterTrie(PendLogConfig& config);

/// Whether a line passes: the text from two bytes after its first ']' must begin with a listed
/// prefix (the shortest decides). A line without ']' never passes.
bool LogFilterMatches(const LogFilterTrie& root, std::string_view text);

}  // namespace vlmx::PendLogManager
