// The loader reads an empty entry of a run path as the current folder, so a binary with one looks
// for its libraries wherever it is started and loads one planted there. The command line and the
// two libraries it loads name only folders relative to themselves.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/shell_run.h"

namespace {

using test_support::BuildDir;
using test_support::Quoted;
using test_support::RunShell;

/// The entries of the binary's run path, as readelf shows it; none when it has no run path.
std::vector<std::string> RunPathEntries(const std::string& binary) {
  const test_support::RunResult dynamic = RunShell("readelf -d " + Quoted(binary));
  EXPECT_EQ(dynamic.status, 0) << dynamic.output;
  std::smatch found;
  if (!std::regex_search(dynamic.output, found, std::regex(R"(\((?:RUNPATH|RPATH)\)[^\[]*\[([^\]]*)\])")))
    return {};
  std::vector<std::string> entries;
  const std::string path = found[1];
  for (size_t start = 0;;) {
    const size_t end = path.find(':', start);
    entries.push_back(path.substr(start, end - start));
    if (end == std::string::npos) return entries;
    start = end + 1;
  }
}

TEST(RunPath, TheCommandLineAndItsLibrariesSearchNoFolderButTheirOwn) {
  for (const char* binary : {"vellumix", "module/libVLMXWord.so", "platform/libVLMXPlatform.so"}) {
    const std::vector<std::string> entries = RunPathEntries(BuildDir() + "/" + binary);
    ASSERT_FALSE(entries.empty()) << binary << " has no run path";
    for (const std::string& entry : entries)
      EXPECT_EQ(entry.rfind("$ORIGIN", 0), 0u) << binary << " searches '" << entry << "'";
  }
}

}  // namespace
