#include "module/logging/log_filter_trie.h"

#include "module/logging/log_config.h"

namespace vlmx::PendLogManager {

namespace {

void AddPrefix(LogFilterTrie& root, std::string_view prefix) {
  LogFilterTrie* node = &root;
  for (char byte : prefix) {
    std::unique_ptr<LogFilterTrie>& child = node->children[byte];
    if (child == nullptr) child = std::make_unique<LogFilterTrie>();
    node = child.get();
  }
  node->terminal = true;
}

}  // namespace

void BuildLogFilterTrie(PendLogConfig& config) {
  std::string_view text = config.filterText;
  while (!text.empty()) {
    const size_t bar = text.find('|');
    if (config.filterTrie == nullptr) config.filterTrie = std::make_unique<LogFilterTrie>();
    AddPrefix(*config.filterTrie, text.substr(0, bar));
    text.remove_prefix(bar == std::string_view::npos ? text.size() : bar + 1);
  }
}

bool LogFilterMatches(const LogFilterTrie& root, std::string_view text) {
  const size_t bracket = text.find(']');
  if (bracket == std::string_view::npos || bracket + 2 > text.size()) return false;
  const LogFilterTrie* node = &root;
  for (char byte : text.substr(bracket + 2)) {
    auto child = node->children.find(byte);
    if (child == node->children.end()) return false;
    node = child->second.get();
    if (node->terminal) return true;
  }
  return false;
}

}  // namespace vlmx::PendLogManager
