// The scan over a document that reaches every kind of object it reads: a text box, a picture in
// the header, an inline picture, an equation and endnotes. The fixture fails on any member Word
// lacks.
#include <gtest/gtest.h>

#include "module/capture/header_footer_detection.h"
#include "module/capture/header_footer_figures.h"
#include "module/capture/word_scan.h"
#include "tests/module/scan/scan_fixture.h"

namespace scan_test {
namespace {

namespace build = standins::document::build;

DocxBuilder EveryKindOfObject() {
  DocxBuilder builder;
  builder.Header(build::FloatingPicture("Logo"))
      .Footer("Page footer")
      .Paragraph("Intro ", build::TextBox("boxed text"))
      .Paragraph("Energy ", build::Equation("E=mc^2"), " and a chart ", build::Picture("Chart"))
      .Paragraph("Closing", build::Endnote("an endnote"));
  return builder;
}

TEST_F(ScanTest, ScansADocumentWithEveryKindOfObjectWithoutAGap) {
  const HostTables host;
  Open(EveryKindOfObject());
  const auto context = NewContext();
  ResumeScanWithDynamicView(*context);
  EXPECT_EQ(vlmx::ScanWordDocument(*context), com::S_OK);
  EXPECT_EQ(vlmx::DetectHeadersFooters(*context), com::S_OK);
  EXPECT_EQ(vlmx::CollectHeaderFooterFigures(*context), com::S_OK);
  for (const com::ErrorReport& report : recorder.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  EXPECT_EQ(context->m_scanStopped, 0);
  // A box without line or fill gets an unseen border, which its key records.
  const auto found = context->m_mapTextBoxStyles.find("P1TB1bA");
  ASSERT_NE(found, context->m_mapTextBoxStyles.end()) << "the text box's looks were read";
  EXPECT_EQ(found->second.borderWeight, 0.0f);
  EXPECT_FLOAT_EQ(found->second.marginLeft, 7.2f);
  EXPECT_FLOAT_EQ(found->second.marginTop, 3.6f);
  EXPECT_EQ(found->second.fillColor, 0xFFFFFF);
  EXPECT_EQ(document.Shapes().Item(1).Line().Visible(), -1) << "the unseen border was written into the box";
}

}  // namespace
}  // namespace scan_test
