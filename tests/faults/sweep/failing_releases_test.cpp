// Releases, closes and exception-frame pops that fail: every guard that calls the library from its
// destructor must take the error there, so that the conversion ends with a result, and the next
// one is whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "module/include/last_error.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/host_error.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/pend_support.h"
#include "tests/faults/sweep/everything_document.h"
#include "tests/faults/sweep/fault_route.h"
#include "tests/faults/sweep/run_checks.h"

namespace faults {
namespace {

/// Fails every call of one operation while it is installed.
class FailingOperation final : public pdf::CallHook {
 public:
  FailingOperation(pdf::Table table, pdf::Slot slot) : table_(table), slot_(slot) {}
  void BeforeCall(pdf::Table table, pdf::Slot slot) override {
    if (table != table_ || slot != slot_) return;
    // Counted before the error is raised, so that Failed() includes this call however control
    // leaves from there.
    ++failed_;
    pdf::RaiseHostError(pdf::error::kInjected, "injected failure of a release");
  }
  int Failed() const { return failed_; }

 private:
  pdf::Table table_;
  pdf::Slot slot_;
  int failed_ = 0;
};

struct Release {
  const char* name;
  pdf::Table table;
  pdf::Slot slot;
};

// Keeps an operation's table and slot and drops its signature type, so that operations with
// different signatures fit one list of test parameters.
template <typename Signature>
Release Named(const char* name, pdf::Operation<Signature> op) {
  return {name, op.table, op.slot};
}

class FailingReleases : public ::testing::TestWithParam<Release> {};

// Three conversions run on one route: a clean one for the reference tree, one in which every call
// of the chosen operation fails, and a clean one that must give the same tree. They share one Word
// and one installed module, so state that a failed release damaged can show in the third.
TEST_P(FailingReleases, EndTheConversionWithAResultAndLeaveTheNextWhole) {
  FaultRoute route;
  const std::string source = route.Folder() + "/everything.docx";
  std::ofstream(source, std::ios::binary) << EverythingDocument();
  const RunResult fresh = route.Convert(source, Route::DynamicView);
  ASSERT_EQ(fresh.result, vlmx::last_error::Success);
  const std::string tree = TreeOf(fresh.pdf);

  FailingOperation failing(GetParam().table, GetParam().slot);
  RunResult faulted;
  {
    // The block removes the hook before the last conversion. Convert's own FaultInjection forwards
    // to this hook before it counts, so a call that fails here does not appear in faulted.census.
    const pdf::ScopedCallHook hook(failing);
    faulted = route.Convert(source, Route::DynamicView);
  }
  EXPECT_GT(failing.Failed(), 0) << "the conversion never called it";
  // The result code is left unchecked because success and failure are both allowed, but a file at
  // the output path must be readable either way.
  if (std::filesystem::exists(faulted.pdf)) {
    EXPECT_TRUE(IsReadablePdf(faulted.pdf));
  }

  const RunResult next = route.Convert(source, Route::DynamicView);
  ASSERT_EQ(next.result, vlmx::last_error::Success);
  const std::string again = TreeOf(next.pdf);
  EXPECT_EQ(again, tree) << FirstDifference(tree, again);
}

INSTANTIATE_TEST_SUITE_P(Operations, FailingReleases,
                         ::testing::Values(Named("ReleaseContent", pdf::PageEditContent::Release),
                                           Named("ReleasePage", pdf::DocModel::ReleasePage),
                                           Named("CloseStream", pdf::PendSupport::CloseStream),
                                           Named("DestroyText", pdf::BaseExtra::Destroy),
                                           Named("CloseDocument", pdf::DocModel::Close),
                                           Named("PopExceptionFrame", pdf::CoreHFT::PopExceptionFrame)),
                         [](const ::testing::TestParamInfo<Release>& info) {
                           // GoogleTest accepts only ASCII letters, digits and underscores here
                           // and needs each name to be unique, so names passed to Named must keep
                           // to that.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace faults
