// The engine's calls back: the listener per link and page, in order, and the progress callback,
// whose cancel ends the conversion without a document.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// One link on the first page, and a second page that the break opens. The tests below count on
// exactly this: four listener calls, two progress reports and two engine values.
std::string TwoPagesWithALink() {
  return build::DocxBuilder()
      .Paragraph("see ", build::Hyperlink("https://example.org/", "the site"))
      .Paragraph(build::PageBreak(), "second page")
      .Bytes();
}

TEST(EngineListener, GetsTheBodySizeThenEachPagesLinksBeforeThePage) {
  RecordingListener listener;
  const Conversion conversion = Convert(TwoPagesWithALink(), TaggedOptions(), &listener);
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  SaveAndClose(conversion.document, "listener.pdf");
  // Ends the test on a wrong count, because the lines after it index up to calls[3].
  ASSERT_EQ(listener.calls.size(), 4u);
  EXPECT_EQ(listener.calls[0], "scale:11");
  // rfind from position 0 can match only at the start, so this pins the prefix and leaves open
  // what follows the @.
  EXPECT_EQ(listener.calls[1].rfind("link:the site@", 0), 0u) << listener.calls[1];
  EXPECT_EQ(listener.calls[2], "page");
  EXPECT_EQ(listener.calls[3], "page");
  // The rectangle is the page's box.
  ASSERT_EQ(listener.linkRects.size(), 1u);
  // A Letter page is 612 by 792 points; the rectangle's edges are in fixed point, so the points
  // are converted before comparing.
  EXPECT_EQ(listener.linkRects[0].right, pdf::FloatToFixed(612));
  EXPECT_EQ(listener.linkRects[0].top, pdf::FloatToFixed(792));
  EXPECT_FALSE(listener.sizes.empty());
}

int32_t Cancel(void*, float, const char16_t*) { return engine::kProgressCancel; }

// Count ignores its void* argument and keeps its tally here, so the tally must be set to zero
// before a conversion whose reports are to be counted.
int g_reports = 0;
int32_t Count(void*, float progress, const char16_t*) {
  ++g_reports;
  // A fraction above 1 cancels, so a progress value out of range fails the status check in
  // ReportsOncePerPage.
  return progress <= 1.0f ? engine::kProgressGoOn : engine::kProgressCancel;
}

TEST(EngineProgress, ACancelEndsTheConversionWithoutADocument) {
  const Conversion conversion = Convert(TwoPagesWithALink(), TaggedOptions(), nullptr, &Cancel);
  EXPECT_EQ(conversion.status, engine::kConvertCancelled);
  EXPECT_EQ(conversion.document, pdf::Document());
}

TEST(EngineProgress, ReportsOncePerPage) {
  g_reports = 0;
  const Conversion conversion = Convert(TwoPagesWithALink(), TaggedOptions(), nullptr, &Count);
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  SaveAndClose(conversion.document, "progress.pdf");
  EXPECT_EQ(g_reports, 2);
}

TEST(EngineResult, AskedForADynamicViewReturnsItsHandleWithTheResultAndEveryPage) {
  RecordingListener listener;
  const Conversion conversion = Convert(TwoPagesWithALink(), DynamicViewOptions(), &listener);
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  SaveAndClose(conversion.document, "dynamic.pdf");
  EXPECT_EQ(conversion.result.dynamicViewFailed, 0);
  EXPECT_NE(conversion.result.engineObject, 0u);
  // Round brackets make two copies of the handle, one for each page; with braces the list would
  // hold 2 and the handle.
  EXPECT_EQ(listener.engineValues, std::vector<uint64_t>(2, conversion.result.engineObject));
  EXPECT_EQ(conversion.result.majorVersion, 1);
  EXPECT_EQ(conversion.result.minorVersion, 7);
}

TEST(EngineResult, ThePlainRouteHandsOutNoDynamicView) {
  RecordingListener listener;
  const Conversion conversion = Convert(TwoPagesWithALink(), TaggedOptions(), &listener);
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  SaveAndClose(conversion.document, "plain.pdf");
  EXPECT_EQ(conversion.result.dynamicViewFailed, 0);
  EXPECT_EQ(conversion.result.engineObject, 0u);
  EXPECT_EQ(listener.engineValues, std::vector<uint64_t>(2, 0));
}

TEST(EngineResult, ADynamicViewWithoutTaggingFails) {
  engine::EngineOptions options = DynamicViewOptions();
  options.tagging = 0;
  const Conversion conversion = Convert(TwoPagesWithALink(), options);
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  SaveAndClose(conversion.document, "untagged.pdf");
  // engineObject is 0 here as on the plain route, so this flag is what tells a view that was asked
  // for and failed from one not asked for. The conversion's status is success in both cases.
  EXPECT_EQ(conversion.result.dynamicViewFailed, 1);
  EXPECT_EQ(conversion.result.engineObject, 0u);
}

}  // namespace
}  // namespace engine_test
