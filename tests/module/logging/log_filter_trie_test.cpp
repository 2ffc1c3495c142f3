/*
 * Runs filter texts against log lines to pin which part of a line is compared and how alternatives
 * joined by a bar combine. Passes builds a new trie for each case and counts a missing trie as a
 * refusal.
 */
#include "module/logging/log_filter_trie.h"

#include <gtest/gtest.h>

#include "module/logging/log_config.h"

namespace {

using vlmx::PendLogManager::BuildLogFilterTrie;
using vlmx::PendLogManager::LogFilterMatches;
using vlmx::PendLogManager::PendLogConfig;

constexpr char kModuleLine[] = "[Version:25.1.20521] [msg][VELLUMIX] [VLMXWord] VBA::InitEverything: start";

bool Passes(const std::string& filter, std::string_view line) {
  PendLogConfig config;
  config.filterText = filter;
  BuildLogFilterTrie(config);
  return config.filterTrie != nullptr && LogFilterMatches(*config.filterTrie, line);
}

// The compared text starts after the blank that follows the first closing bracket, and a filter
// matches as a case-sensitive prefix of it. In kModuleLine that text begins at [msg], so [Version:
// fails; "] a" passes the filter a, while "]a" does not.
TEST(LogFilter, TestsThePartAfterTheFirstBracket) {
  const std::tuple<std::string, std::string_view, bool> cases[] = {
      {"[msg]", kModuleLine, true},
      {"[msg][VELLUMIX] [VLMXWord] VBA::", kModuleLine, true},
      {"[msg][VELLUMIX] [VLMXWord] VBA::Create", kModuleLine, false},
      {"[Version:", kModuleLine, false},
      {"other|[msg][VEL", kModuleLine, true},
      {"[msg][VEL|other", kModuleLine, true},
      {"[MSG]", kModuleLine, false},
      {"[msg]", "no bracket at all", false},
      {"[msg]", "]", false},
      {"a", "] a", true},
      {"a", "]a", false},
      {"[msg]", "", false},
      {"x|", "] x", true},
  };
  for (const auto& [filter, line, passes] : cases)
    EXPECT_EQ(Passes(filter, line), passes) << filter << " / " << line;
}

// The null pointer is the sign for no filter, so a caller has to test it before it dereferences
// the trie for LogFilterMatches.
TEST(LogFilter, AnEmptyFilterBuildsNoTrie) {
  PendLogConfig config;
  BuildLogFilterTrie(config);
  EXPECT_EQ(config.filterTrie, nullptr);
}

}  // namespace
