// Fails the n-th Word call, the n-th PDF library call or cancels at the n-th progress report of
// one conversion, for a sample of n that reaches every phase, on both routes. Every run must end
// with a readable PDF or a failure and no partial file, leave the source and the folders as they
// were, and the next conversion in the process must make the same tree as the first one did.
//
// The short sweep runs in CI. VLMX_FAULT_SWEEP=200 tries 200 spread n and the first call of every
// member and operation (VLMX_FAULT_SWEEP=all: every n, hours); VLMX_FAULT_AT=n repeats one run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "module/include/last_error.h"
#include "tests/faults/sweep/everything_document.h"
#include "tests/faults/sweep/fault_route.h"
#include "tests/faults/sweep/run_checks.h"
#include "tests/faults/sweep/sweep_sample.h"
#include "tests/faults/sweep/watchdog.h"

namespace faults {
namespace {

constexpr std::chrono::seconds kRunLimit{120};
constexpr const char* kSourceName = "everything.docx";

struct SweepCase {
  Route route;
  FaultKind kind;
};

std::string CaseName(const ::testing::TestParamInfo<SweepCase>& info) {
  const std::string route = info.param.route == Route::DynamicView ? "DynamicView" : "NoDynamicView";
  switch (info.param.kind) {
    case FaultKind::WordCall:
      return route + "_WordCall";
    case FaultKind::PdfCall:
      return route + "_PdfCall";
    default:
      return route + "_Cancel";
  }
}

/// What a sweep saw across its runs, printed at its end.
struct Tally {
  std::map<int32_t, int> results;
  std::set<std::string> phases;
  std::string Summary() const {
    std::string text = "results:";
    for (const auto& [result, count] : results)
      text += " " + std::to_string(result) + "x" + std::to_string(count);
    text += "; phases struck:";
    for (const std::string& phase : phases) text += " [" + phase + "]";
    return text;
  }
};

/// The run's name with where its fault struck and what the module swallowed after it.
std::string Described(const std::string& what, const RunResult& run) {
  std::string text = what + " (" + run.census.struckCall + " in [" + run.census.struckIn + "])";
  for (const std::string& error : run.swallowed) text += "\n  swallowed " + error;
  return text;
}

class Sweep : public ::testing::TestWithParam<SweepCase> {
 protected:
  void SetUp() override {
    source_ = route_.Folder() + "/" + kSourceName;
    std::ofstream(source_, std::ios::binary) << EverythingDocument();
    original_ = FileBytes(source_);
  }

  /// A clean conversion's tree; the PDF is removed again.
  std::string CleanTree(const std::string& when) {
    const Watchdog watchdog(kRunLimit, "clean conversion " + when);
    const RunResult clean = route_.Convert(source_, GetParam().route);
    EXPECT_EQ(clean.result, vlmx::last_error::Success) << when;
    std::string tree = TreeOf(clean.pdf);
    std::filesystem::remove(clean.pdf);
    return tree;
  }

  /// The checks of one faulted run; the PDF is removed afterwards.
  void CheckRun(const RunResult& run, const std::string& what) {
    // A failure after the save (closing the document) still reports one; what lies at the output
    // path must then be the whole PDF, never a part of it.
    if (run.result == vlmx::last_error::Success || std::filesystem::exists(run.pdf)) {
      EXPECT_TRUE(IsReadablePdf(run.pdf)) << what << ": result " << run.result << " but no readable PDF";
    }
    EXPECT_LE(run.documentsLeftOpen, 1) << what << ": documents left open in Word";
    EXPECT_EQ(FileBytes(source_), original_) << what << ": the source changed";
    const std::string pdfName = std::filesystem::path(run.pdf).filename().string();
    EXPECT_EQ(StrayFiles(route_.Folder(), {kSourceName, pdfName}), std::vector<std::string>{}) << what;
    EXPECT_EQ(TemporaryLeftovers(), std::vector<std::string>{}) << what;
    std::filesystem::remove(run.pdf);
  }

  FaultRoute route_;
  std::string source_;
  std::string original_;
};

TEST_P(Sweep, EveryRunEndsCleanlyAndLeavesTheNextAlone) {
  const SweepCase sweep = GetParam();
  // The first conversion in the process is the fresh one; the second counts the calls, as the
  // first one warms caches that later conversions find filled.
  const RunResult first = route_.Convert(source_, sweep.route);
  ASSERT_EQ(first.result, vlmx::last_error::Success);
  const std::string fresh = TreeOf(first.pdf);
  ASSERT_NE(fresh, "");
  std::filesystem::remove(first.pdf);
  const RunResult census = route_.Convert(source_, sweep.route);
  ASSERT_EQ(census.result, vlmx::last_error::Success);
  std::filesystem::remove(census.pdf);

  const int64_t total = census.census.totals.at(sweep.kind);
  const std::vector<int64_t> sample = SampleOf(census.census, sweep.kind, SweepSizeFromEnvironment());
  Tally tally;
  for (const int64_t nth : sample) {
    const std::string what = std::string(RouteName(sweep.route)) + ", " + KindName(sweep.kind) + " " +
                             std::to_string(nth) + " of " + std::to_string(total);
    RunResult run;
    {
      const Watchdog watchdog(kRunLimit, what);
      run = route_.Convert(source_, sweep.route, {sweep.kind, nth});
    }
    ++tally.results[run.result];
    tally.phases.insert(run.census.struckIn.empty() ? "(not reached)" : run.census.struckIn);
    CheckRun(run, Described(what, run));
    const std::string next = CleanTree("after " + what);
    EXPECT_EQ(next, fresh) << "after " << what << ": " << FirstDifference(fresh, next);
    if (HasFatalFailure()) return;
  }
  std::printf("%s, %s: %zu runs, n from %lld to %lld of %lld; %s\n", RouteName(sweep.route),
              KindName(sweep.kind), sample.size(), static_cast<long long>(sample.front()),
              static_cast<long long>(sample.back()), static_cast<long long>(total), tally.Summary().c_str());
  for (const com::ErrorReport& gap : route_.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
}

INSTANTIATE_TEST_SUITE_P(Faults, Sweep,
                         ::testing::Values(SweepCase{Route::DynamicView, FaultKind::WordCall},
                                           SweepCase{Route::DynamicView, FaultKind::PdfCall},
                                           SweepCase{Route::DynamicView, FaultKind::Cancel},
                                           SweepCase{Route::NoDynamicView, FaultKind::WordCall},
                                           SweepCase{Route::NoDynamicView, FaultKind::PdfCall},
                                           SweepCase{Route::NoDynamicView, FaultKind::Cancel}),
                         CaseName);

}  // namespace
}  // namespace faults
