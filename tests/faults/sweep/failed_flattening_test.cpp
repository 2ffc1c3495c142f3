// A PDF/A-1 conversion whose transparency cannot be flattened fails, rather than writing a file
// that claims PDF/A-1 and still holds transparency.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "module/include/last_error.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/core_util.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/faults/sweep/fault_route.h"
#include "tests/support/half_transparent_shape.h"

namespace faults {
namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;

/// The PDF/A level of PDF/A-1b.
constexpr int32_t kPdfA1b = 2;

TEST(FailedFlattening, APdfA1ConversionWhoseFlatteningFailsWritesNoPdfAndFails) {
  FaultRoute route;
  route.ClaimPdfA(kPdfA1b);
  const std::string docx = route.Folder() + "/veiled.docx";
  std::ofstream(docx, std::ios::binary)
      << build::DocxBuilder()
             .Paragraph(build::RawInline(test_support::HalfTransparentVeil(false)),
                        "The veil lies over this text.")
             .Bytes();

  pdf::CallCounter counter;
  const pdf::ScopedCallHook hook(counter);
  const RunResult flattened = route.Convert(docx, Route::NoDynamicView);
  EXPECT_EQ(flattened.result, vlmx::last_error::Success);
  EXPECT_TRUE(fs::exists(flattened.pdf));
  EXPECT_GT(counter.Count(pdf::CoreUtil::RenderPage), 0) << "the shape is flattened";

  counter.FailNthCallOf(pdf::CoreUtil::RenderPage, 1);
  const RunResult failed = route.Convert(docx, Route::NoDynamicView);
  EXPECT_EQ(failed.result, vlmx::last_error::Failure);
  EXPECT_FALSE(fs::exists(failed.pdf));
  EXPECT_FALSE(failed.swallowed.empty()) << "the failed render is reported to the observers";
}

}  // namespace
}  // namespace faults
