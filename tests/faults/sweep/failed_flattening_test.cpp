// A PDF/A-1 conversion whose transparency cannot be flattened keeps the PDF and leaves out the
// claim: the user gets the file, which no longer says it is PDF/A-1, and the log says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "module/include/last_error.h"
#include "module/workflow/step_log.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/core_util.h"
#include "platform/win/text.h"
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

// A file that cannot be opened gives an empty string, in which a search finds nothing, so a check
// that some text is absent must first check that the file exists.
std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The same document is converted twice. The clean run shows that the veil reaches RenderPage and
// that the claim is normally written; without it, the later check for a missing claim would prove
// nothing.
TEST(FailedFlattening, APdfA1ConversionWhoseFlatteningFailsKeepsThePdfWithoutTheClaim) {
  FaultRoute route;
  route.ClaimPdfA(kPdfA1b);
  const std::string docx = route.Folder() + "/veiled.docx";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // Convert opens it.
  std::ofstream(docx, std::ios::binary)
      << build::DocxBuilder()
             .Paragraph(build::RawInline(test_support::HalfTransparentVeil(false)),
                        "The veil lies over this text.")
             .Bytes();

  pdf::CallCounter counter;
  // The hook stays installed for both conversions; the one Convert installs passes each call on to
  // it.
  const pdf::ScopedCallHook hook(counter);
  const RunResult flattened = route.Convert(docx, Route::NoDynamicView);
  EXPECT_EQ(flattened.result, vlmx::last_error::Success);
  EXPECT_TRUE(fs::exists(flattened.pdf));
  EXPECT_GT(counter.Count(pdf::CoreUtil::RenderPage), 0) << "the shape is flattened";

  // The search runs over undecoded bytes, so it relies on the claim standing in the file as plain
  // text.
  EXPECT_NE(FileText(flattened.pdf).find("pdfaid:part"), std::string::npos);

  std::string log;
  // Installed after the clean run, so the log holds lines of the failing one alone.
  const vlmx::ScopedStepLogSink sink([&](std::u16string_view line) { log += win::Utf16ToUtf8(line) + "\n"; });
  counter.FailNthCallOf(pdf::CoreUtil::RenderPage, 1);
  const RunResult failed = route.Convert(docx, Route::NoDynamicView);
  EXPECT_EQ(failed.result, vlmx::last_error::Success);
  ASSERT_TRUE(fs::exists(failed.pdf)) << "the user keeps the PDF";
  EXPECT_EQ(FileText(failed.pdf).find("pdfaid:part"), std::string::npos) << "but not the claim it breaks";
  EXPECT_NE(log.find("claims no PDF/A-1"), std::string::npos) << log;
  EXPECT_FALSE(failed.swallowed.empty()) << "the failed render is reported to the observers";
}

}  // namespace
}  // namespace faults
