// The construct run: order from the highest element numbers down, overlaps settled between
// neighbours, single elements always run, overlapping flowcharts fail the dynamic view.
#include "module/detectors/construct_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "module/detectors/construct_processor.h"
#include "module/include/conversion_context.h"

namespace {

using vlmx::HandcraftedConstructCandidate;
using vlmx::HandcraftedConstructManager;
namespace type = vlmx::construct_type;

/// A processor that writes "type:start-end" into a shared log for each range it is given.
class RecordingProcessor : public vlmx::IHandcraftedConstructProcessor {
 public:
  // The base constructor receives the manager and the processor ends up registered there under its
  // type. The log is held by reference, so it must outlive the processor.
  RecordingProcessor(int32_t type, HandcraftedConstructManager* manager, std::vector<std::string>& log)
      : IHandcraftedConstructProcessor(type, manager), log_(log) {}
  void Process(int32_t start, int32_t end) override {
    log_.push_back(std::to_string(Type()) + ":" + std::to_string(start) + "-" + std::to_string(end));
  }

 private:
  std::vector<std::string>& log_;
};

class ConstructRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The run reads and records a failure through this global, so conversion_ has to be installed
    // before Run is called.
    vlmx::g_pConversionContext = &conversion_;
    // The processors are pushed in type order, so an index into processors_ equals the type as
    // long as the first constant is 0. The destruction test indexes with type::Flowchart and
    // depends on that.
    for (int32_t t = type::TabSpaceTable; t <= type::BorderedGroup; ++t)
      processors_.push_back(std::make_unique<RecordingProcessor>(t, &manager_, log_));
  }
  void TearDown() override {
    // A destroyed processor takes itself out of manager_, which must still be alive at this point.
    processors_.clear();
    vlmx::g_pConversionContext = nullptr;
  }

  // Replaces the candidates but keeps the log, so the result also holds what earlier runs of the
  // same test wrote. A test that runs twice has to clear log_ in between.
  std::vector<std::string> Run(const std::vector<HandcraftedConstructCandidate>& candidates) {
    manager_.candidates = candidates;
    vlmx::ProcessConstructCandidates(manager_);
    return log_;
  }

  vlmx::CConversionContext conversion_;
  HandcraftedConstructManager manager_;
  std::vector<std::string> log_;
  // Declared last so that it would be destroyed first, while the manager and the log its
  // processors refer to still exist.
  std::vector<std::unique_ptr<RecordingProcessor>> processors_;
};

struct RunCase {
  const char* name;
  // Each candidate is written as type, start, end and score.
  std::vector<HandcraftedConstructCandidate> candidates;
  std::vector<std::string> ran;
};

class ConstructRunCases : public ConstructRun, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ConstructRunCases, RunsTheSurvivorsInOrder) { EXPECT_EQ(Run(GetParam().candidates), GetParam().ran); }

// Ranges include both ends: 10-20 and 20-30 collide at 20, while 10-19 and 20-30 both run, the
// higher one first. The higher score wins an overlap, then the smaller end (45 before 50), then
// the smaller start (40 before 42). Type 9 has no processor and is passed over without stopping
// the run.
INSTANTIATE_TEST_SUITE_P(
    Arbitration, ConstructRunCases,
    ::testing::Values(
        RunCase{"Empty", {}, {}},
        RunCase{"StrongerInnerRangeWins", {{0, 40, 50, 1.2}, {5, 42, 45, 10.0}}, {"5:42-45"}},
        RunCase{"StrongerOuterRangeWins", {{5, 40, 50, 10.0}, {0, 42, 45, 1.2}}, {"5:40-50"}},
        RunCase{"EqualScoresKeepTheSmallerEnd", {{5, 40, 50, 10.0}, {6, 42, 45, 10.0}}, {"6:42-45"}},
        RunCase{"EqualEndsKeepTheSmallerStart", {{5, 42, 50, 10.0}, {6, 40, 50, 10.0}}, {"6:40-50"}},
        RunCase{"SingleElementRunsFirstInsideARange",
                {{0, 40, 50, 1.2}, {4, 44, 44, 10.0}},
                {"4:44-44", "0:40-50"}},
        RunCase{"TouchingRangesOverlap", {{5, 10, 20, 10.0}, {6, 20, 30, 10.0}}, {"5:10-20"}},
        RunCase{"AdjacentRangesBothRun", {{5, 10, 19, 10.0}, {6, 20, 30, 10.0}}, {"6:20-30", "5:10-19"}},
        RunCase{"TypeWithoutProcessorRunsNothing", {{9, 1, 3, 10.0}, {5, 5, 6, 10.0}}, {"5:5-6"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The run works downwards, so 60-70 is processed before the flowcharts 45-55 and 40-50 meet. Their
// equal scores are not arbitrated as for other types; the run ends there and 1-5 is not reached.
TEST_F(ConstructRun, OverlappingFlowchartsFailTheDynamicViewAndStopTheRun) {
  const std::vector<std::string> ran = Run({{type::AssociatedObject, 60, 70, 10.0},
                                            {type::Flowchart, 40, 50, 10.0},
                                            {type::Flowchart, 45, 55, 10.0},
                                            {type::AssociatedObject, 1, 5, 10.0}});
  EXPECT_EQ(ran, std::vector<std::string>{"5:60-70"}) << "what ran before the flowcharts stays done";
  EXPECT_TRUE(conversion_.dynamicViewFailed);
  EXPECT_EQ(conversion_.dynamicViewFailureReason, vlmx::dynamic_view_failure::FlowchartsOverlap);
}

TEST_F(ConstructRun, AFailureRecordedEarlierRunsNothing) {
  conversion_.SetDynamicViewFailure(vlmx::dynamic_view_failure::TableRowsDiffer);
  EXPECT_TRUE(Run({{type::AssociatedObject, 1, 5, 10.0}}).empty());
}

TEST_F(ConstructRun, TheFirstProcessorOfATypeStaysRegistered) {
  std::vector<std::string> secondLog;
  {
    RecordingProcessor second(type::Rasterize, &manager_, secondLog);
    // The first processor handles this and writes "4:3-3" to log_, which is why the log is cleared
    // before the next run.
    Run({{type::Rasterize, 3, 3, 10.0}});
  }
  log_.clear();
  EXPECT_EQ(Run({{type::Rasterize, 4, 4, 10.0}}), std::vector<std::string>{"4:4-4"})
      << "unregistering the second processor left the first in place";
  EXPECT_TRUE(secondLog.empty());
}

TEST_F(ConstructRun, AProcessorLeavesTheRegistryWithItsDestruction) {
  processors_[type::Flowchart].reset();
  EXPECT_EQ(manager_.processors.count(type::Flowchart), 0u);
  EXPECT_TRUE(Run({{type::Flowchart, 1, 2, 10.0}}).empty());
}

}  // namespace
