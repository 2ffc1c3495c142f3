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

namespace faults {
namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;

/// The PDF/A level of PDF/A-1b.
constexpr int32_t kPdfA1b = 2;

/// A red rectangle of half opacity laid over the text.
constexpr char kHalfRedShape[] =
    "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">"
    "<wp:positionH relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH>"
    "<wp:positionV relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionV>"
    "<wp:extent cx=\"2743200\" cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"50\" name=\"Veil\" "
    "descr=\"A red veil\"/><a:graphic><a:graphicData "
    "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:spPr>"
    "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"DC0000\">"
    "<a:alpha val=\"50000\"/></a:srgbClr></a:solidFill></wps:spPr><wps:bodyPr/></wps:wsp>"
    "</a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";

TEST(FailedFlattening, APdfA1ConversionWhoseFlatteningFailsWritesNoPdfAndFails) {
  FaultRoute route;
  route.ClaimPdfA(kPdfA1b);
  const std::string docx = route.Folder() + "/veiled.docx";
  std::ofstream(docx, std::ios::binary)
      << build::DocxBuilder()
             .Paragraph(build::RawInline(kHalfRedShape), "The veil lies over this text.")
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
