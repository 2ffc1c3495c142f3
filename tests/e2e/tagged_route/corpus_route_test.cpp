// The corpus through the tagged route: the structure pass succeeds and walks Word's paragraphs in
// step with the engine's elements to the last one, no marker run is left on any page, and every
// line breaks where it does in a print of the unmarked document.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "module/include/last_error.h"
#include "module/tagging/tagging_context.h"
#include "module/workflow/structure_pass_observer.h"
#include "platform/com/dispatch_client.h"
#include "tests/e2e/tagged_route/tagged_route.h"
#include "tests/e2e/tagged_route/unmarked_print.h"
#include "tests/support/corpus_documents.h"
#include "tests/support/shared_folder.h"

namespace tagged_route {
namespace {

namespace fs = std::filesystem;
using test_support::CorpusDocuments;

/// The Word paragraphs that the walk has passed: those before the Word cursor and those it is
/// still to step over.
int32_t ParagraphsWalked(const vlmx::TaggingContext& context) {
  const auto cursor = static_cast<int32_t>(context.m_wordCursor);
  int32_t before = 0;
  if (cursor > 0) {
    const com::Dispatch range(context.m_document.Call<com::Ptr<com::IDispatch>>(u"Range", 0, cursor));
    before = com::Dispatch(range.Get<com::Ptr<com::IDispatch>>(u"Paragraphs")).Get<int32_t>(u"Count");
  }
  return before + static_cast<int32_t>(context.m_pendingParagraphs);
}

int32_t ParagraphCount(const vlmx::TaggingContext& context) {
  return com::Dispatch(context.m_document.Get<com::Ptr<com::IDispatch>>(u"Paragraphs"))
      .Get<int32_t>(u"Count");
}

/// "in step" when the walk passed every Word paragraph, else how far it came.
std::string WalkOf(const vlmx::TaggingContext& context) {
  const int32_t walked = ParagraphsWalked(context);
  const int32_t count = ParagraphCount(context);
  if (walked == count) return "in step";
  return "walked " + std::to_string(walked) + " of " + std::to_string(count) + " paragraphs";
}

/// What one conversion of a corpus document came to.
struct CorpusOutcome {
  int32_t status = -1;
  std::vector<com::HRESULT> passes;
  std::vector<std::string> walks;
};

class CorpusRoute : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (CorpusDocuments().empty()) GTEST_SKIP() << test_support::kSharedFolderMissing;
    if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
    previous_ =
        vlmx::SetStructurePassObserver([this](com::HRESULT result, const vlmx::TaggingContext& context) {
          outcome_.passes.push_back(result);
          outcome_.walks.push_back(WalkOf(context));
        });
  }
  void TearDown() override { vlmx::SetStructurePassObserver(previous_); }

  CorpusOutcome Convert(const fs::path& document) {
    outcome_ = CorpusOutcome();
    outcome_.status = route_.ConvertFile(document.string(), {.dynamicView = GetParam()});
    return outcome_;
  }
  const std::string& Pdf() const { return route_.Pdf(); }
  std::string UnmarkedLines(const fs::path& document) {
    const std::string printed = route_.Folder() + "/unmarked.pdf";
    return PrintUnmarked(document.string(), printed) ? TextLines(printed) : "the engine failed";
  }

 private:
  TaggedRoute route_;
  CorpusOutcome outcome_;
  vlmx::StructurePassObserver previous_;
};

// The walk pairs each element with its Word paragraph by counting, so that one slip moves every
// later element onto its neighbour's paragraph. Both routes walk every document to its end.
TEST_P(CorpusRoute, EveryDocumentIsReworkedInStepWithWordAndNoMarkerRunLeftAndItsLinesKept) {
  std::vector<std::string> outOfStep;
  for (const fs::path& document : CorpusDocuments()) {
    SCOPED_TRACE(document.filename().string());
    const CorpusOutcome outcome = Convert(document);
    ASSERT_EQ(outcome.status, vlmx::last_error::Success);
    EXPECT_THAT(outcome.passes, ::testing::ElementsAre(com::S_OK)) << "one structure pass, which succeeds";
    EXPECT_EQ(PagesWithMarkerRuns(Pdf()), "\n");
    EXPECT_EQ(TextLines(Pdf()), UnmarkedLines(document));
    for (const std::string& walk : outcome.walks)
      if (walk != "in step") outOfStep.push_back(document.filename().string() + ": " + walk);
  }
  EXPECT_THAT(outOfStep, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Routes, CorpusRoute, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "DynamicView" : "PlainRoute";
                         });

}  // namespace
}  // namespace tagged_route
