// Conversions repeated in one process, and run side by side in several, give what one alone gives,
// and memory does not grow with their number.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "module/include/last_error.h"
#include "tests/faults/sweep/everything_document.h"
#include "tests/faults/sweep/fault_route.h"
#include "tests/faults/sweep/run_checks.h"

namespace faults {
namespace {

namespace fs = std::filesystem;

constexpr int kShortRepeats = 25;
constexpr int kLongRepeats = 200;
/// Conversions before memory is first measured: caches and pools have filled by then.
constexpr int kWarmUp = 5;
/// How far the resident size may rise from the warm-up to the end.
constexpr int64_t kAllowedGrowthKiB = 8 * 1024;
constexpr int kSideBySide = 8;

int Repeats() { return std::getenv("VLMX_FAULT_SWEEP") != nullptr ? kLongRepeats : kShortRepeats; }

/// The process's resident set in KiB, from /proc.
int64_t ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
  }
  return 0;
}

std::string VellumixBinary() {
  const char* build = std::getenv("VLMX_BUILD_DIR");
  const fs::path root = build != nullptr ? build : ".";
  return fs::exists(root / "cli" / "vellumix") ? (root / "cli" / "vellumix").string()
                                               : (root / "vellumix").string();
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

TEST(RepeatedConversions, GiveOneTreeWithoutGrowingMemory) {
  FaultRoute route;
  const std::string source = route.Folder() + "/everything.docx";
  std::ofstream(source, std::ios::binary) << EverythingDocument();
  std::string first;
  int64_t warm = 0;
  int64_t halfway = 0;
  const int repeats = Repeats();
  for (int run = 1; run <= repeats; ++run) {
    const RunResult result = route.Convert(source, run % 2 == 0 ? Route::NoDynamicView : Route::DynamicView);
    ASSERT_EQ(result.result, vlmx::last_error::Success) << "conversion " << run;
    if (run <= 2) {
      if (run == 1) first = TreeOf(result.pdf);
    } else if (run % 2 == 1) {
      const std::string tree = TreeOf(result.pdf);
      ASSERT_EQ(tree, first) << "conversion " << run << ": " << FirstDifference(first, tree);
    }
    fs::remove(result.pdf);
    if (run == kWarmUp) warm = ResidentKiB();
    if (run == repeats / 2) halfway = ResidentKiB();
  }
  const int64_t growth = ResidentKiB() - warm;
  std::printf(
      "%d conversions: resident size grew by %lld KiB after the first %d, %lld KiB of it in the second "
      "half\n",
      repeats, static_cast<long long>(growth), kWarmUp, static_cast<long long>(ResidentKiB() - halfway));
  // The address sanitizer holds freed memory back in quarantine, so the resident size says
  // nothing about leaks there; its own leak check covers them.
  if (!kUnderAddressSanitizer) {
    EXPECT_LT(growth, kAllowedGrowthKiB);
  }
  for (const com::ErrorReport& gap : route.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
}

TEST(SideBySideConversions, GiveWhatOneAloneGives) {
  const std::string binary = VellumixBinary();
  if (!fs::exists(binary)) GTEST_SKIP() << "no command line at " << binary;
  const fs::path folder = fs::temp_directory_path() / ("faults-side-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string source = (folder / "everything.docx").string();
  std::ofstream(source, std::ios::binary) << EverythingDocument();
  const auto command = [&](int number) {
    return "'" + binary + "' convert '" + source + "' -o '" +
           (folder / (std::to_string(number) + ".pdf")).string() + "' </dev/null >/dev/null 2>&1";
  };
  ASSERT_EQ(std::system(command(0).c_str()), 0);
  const std::string alone = TreeOf((folder / "0.pdf").string());
  std::vector<FILE*> running;
  for (int number = 1; number <= kSideBySide; ++number)
    running.push_back(::popen(command(number).c_str(), "r"));
  for (int number = 1; number <= kSideBySide; ++number) {
    ASSERT_NE(running[number - 1], nullptr);
    const int status = ::pclose(running[number - 1]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "conversion " << number;
    const std::string tree = TreeOf((folder / (std::to_string(number) + ".pdf")).string());
    EXPECT_EQ(tree, alone) << "conversion " << number << ": " << FirstDifference(alone, tree);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace faults
