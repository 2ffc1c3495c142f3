// Pieces of one job at a time on a few lasting threads.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "standins/pdflib/content/piece_workers.h"

namespace standins::pdflib {
namespace {

// Every piece runs once and has run when Run returns, job after job, also with no piece at all.
TEST(PieceWorkers, RunEachPieceOnceBeforeRunReturns) {
  PieceWorkers workers(4);
  EXPECT_EQ(workers.Threads(), 4u);
  for (size_t count : {0u, 1u, 3u, 8u, 50u}) {
    for (int job = 0; job < 100; ++job) {
      std::vector<std::atomic<int>> runs(count);
      workers.Run(count, [&runs](size_t index) { ++runs[index]; });
      for (size_t index = 0; index < count; ++index)
        ASSERT_EQ(runs[index].load(), 1) << count << " " << index;
    }
  }
}

}  // namespace
}  // namespace standins::pdflib
