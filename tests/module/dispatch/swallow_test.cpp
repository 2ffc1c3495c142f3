// The swallow helper: which kinds it takes, what it reports, what it lets pass.
#include <gtest/gtest.h>

#include <stdexcept>

#include "module/include/errors/host_error.h"
#include "module/include/errors/swallow.h"
#include "platform/com/error.h"
#include "platform/com/error_observer.h"

namespace {

using vlmx::ErrorKinds;

// What the host-library binding throws: a type derived from the tag the helper knows.
struct PageError : vlmx::HostError {
  using HostError::HostError;
  // This text becomes the message of the report, in place of the "host error" and eight hex digits
  // that a plain HostError gives.
  std::string Describe() const override { return "page out of range"; }
};

// A swallowed error makes Swallow return false and a body that runs through gives true. The fourth
// call throws nothing and leaves no report, so three are expected.
TEST(Swallow, ReportsTheKindsItTakesWithPlaceAndCode) {
  com::ErrorRecorder recorder;
  EXPECT_FALSE(
      vlmx::Swallow(ErrorKinds::Com, "CreateObjsTree", [] { throw com::Error(com::E_FAIL, "gone"); }));
  EXPECT_FALSE(vlmx::Swallow(ErrorKinds::Host, "AcquirePage", [] { throw PageError(0x40015); }));
  EXPECT_FALSE(vlmx::Swallow(ErrorKinds::Host, "AcquirePage", [] { throw vlmx::HostError(3); }));
  EXPECT_TRUE(vlmx::Swallow(ErrorKinds::Any, "Nothing", [] {}));

  const auto reports = recorder.Reports();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].kind, com::ErrorKind::Com);
  EXPECT_EQ(reports[0].place, "CreateObjsTree");
  EXPECT_EQ(reports[0].code, com::E_FAIL);
  EXPECT_EQ(reports[0].message, "gone (E_FAIL)");
  EXPECT_EQ(reports[1].kind, com::ErrorKind::Host);
  EXPECT_EQ(reports[1].code, 0x40015);
  EXPECT_EQ(reports[1].message, "page out of range");
  EXPECT_EQ(reports[2].message, "host error 0x00000003");
  EXPECT_EQ(reports[2].gap, com::ErrorGap::None);
}

TEST(Swallow, RethrowsTheKindsItDoesNotTake) {
  com::ErrorRecorder recorder;
  // The error has to arrive as PageError: rethrowing a copy made as the HostError base would lose
  // the derived type and fail here. An error that passes on is not reported, or it would be
  // counted again where it is finally handled.
  EXPECT_THROW(vlmx::Swallow(ErrorKinds::Com, "x", [] { throw PageError(1); }), PageError);
  EXPECT_THROW(vlmx::Swallow(ErrorKinds::Host, "x", [] { throw com::Error(com::E_FAIL); }), com::Error);
  EXPECT_THROW(vlmx::Swallow(ErrorKinds::Com | ErrorKinds::Host, "x", [] { throw std::logic_error("bug"); }),
               std::logic_error);
  EXPECT_TRUE(recorder.Reports().empty());
}

// Even a thrown int, which has no message, is caught and becomes "unknown exception". The middle
// call returns its own 7 and reports nothing, so the second report is the one from "disk".
TEST(Swallow, AnyTakesEverythingAndGivesTheFallback) {
  com::ErrorRecorder recorder;
  EXPECT_EQ(vlmx::SwallowOr(ErrorKinds::Any, "VellumixConvertUsingSettings", -1, []() -> int { throw 42; }),
            -1);
  EXPECT_EQ(vlmx::SwallowOr(ErrorKinds::Any, "Step", -1, [] { return 7; }), 7);
  EXPECT_EQ(vlmx::SwallowOr(ErrorKinds::Other, "Step", 0, []() -> int { throw std::runtime_error("disk"); }),
            0);
  const auto reports = recorder.Reports();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].kind, com::ErrorKind::Other);
  EXPECT_EQ(reports[0].message, "unknown exception");
  EXPECT_EQ(reports[1].message, "disk");
}

TEST(Swallow, WorksInsideACatchBlock) {
  com::ErrorRecorder recorder;
  try {
    throw com::Error(com::DISP_E_MEMBERNOTFOUND, "Range.Information");
  } catch (...) {
    // SwallowCurrent looks at the exception being handled at that moment, so it has to be called
    // from within a catch block.
    vlmx::SwallowCurrent(ErrorKinds::Com, "GetRangePage");
  }
  try {
    try {
      throw std::runtime_error("not COM");
    } catch (...) {
      // A runtime_error is not a Com error, so it is thrown again out of the inner handler and
      // reaches the outer one. Only the first error is recorded.
      vlmx::SwallowCurrent(ErrorKinds::Com, "GetRangePage");
    }
    FAIL() << "the error must pass on";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "not COM");
  }
  ASSERT_EQ(recorder.Reports().size(), 1u);
  EXPECT_EQ(recorder.Reports()[0].code, com::DISP_E_MEMBERNOTFOUND);
}

}  // namespace
