// Headers, footers, printing text, page backgrounds and watermarks of a printed page becoming
// artifacts of the rebuilt page.
#include <gtest/gtest.h>

#include "module/capture/watermark_records.h"
#include "module/include/hft_table.h"
#include "module/tagging/print/artifact_groups.h"
#include "module/tagging/print/background_watermark.h"
#include "module/tagging/print/header_footer_artifacts.h"
#include "module/tagging/print/margin_bands.h"
#include "module/tagging/print/printing_artifacts.h"
#include "module/tagging/print/text_run_info.h"
#include "platform/com/object.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"
#include "standins/addin/word_object.h"
#include "tests/module/print_page/print_page_fixture.h"

namespace print_page_test {
namespace {

using vlmx::CallHost;

// Builds small PDF pages, offers their objects to the artifact steps and compares a text dump of
// the output content. Header and footer steps work by margin band and by text run; background and
// watermark steps work by whole object and take their expectations from records the page points
// to. Helpers write the content operators, the fixtures load a page with its margins, and the
// tests read the result back. Page has to come before any offer, and a margin of 72 points puts
// the band lines at 720 and 72 on a page 792 points high.
constexpr pdf::Fixed Pt(int32_t points) { return points * pdf::kFixedOne; }

// The point is the start of the baseline, not a corner of the text. The text goes into the PDF
// string unescaped, so it must not hold a backslash or an unbalanced parenthesis.
std::string TextAt(int32_t x, int32_t y, const std::string& text) {
  return "BT /F1 10 Tf " + std::to_string(x) + " " + std::to_string(y) + " Td (" + text + ") Tj ET\n";
}
std::string LineAt(int32_t y) { return "72 " + std::to_string(y) + " m 540 " + std::to_string(y) + " l S\n"; }
// The point is the lower left corner, so a size of 10 at y 20 reaches up to 30.
std::string SquareAt(int32_t x, int32_t y, int32_t size) {
  return std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(size) + " " +
         std::to_string(size) + " re f\n";
}
// An image fills the unit square, so the matrix scales it to width by height and moves it to the
// point. The q and Q keep that matrix from the objects that follow. One grey pixel of 8 bits needs
// exactly one data byte.
std::string ImageAt(int32_t x, int32_t y, int32_t width, int32_t height) {
  return "q " + std::to_string(width) + " 0 0 " + std::to_string(height) + " " + std::to_string(x) + " " +
         std::to_string(y) + " cm BI /W 1 /H 1 /CS /G /BPC 8 ID \x80 EI Q\n";
}

class ArtifactsTest : public PrintPageTest {
 protected:
  void SetUp() override {
    PrintPageTest::SetUp();
    request->addinStrings = com::Ptr<addin::IAddinStrings>(com::Make<standins::addin::StringsObject>().Get());
  }
  // Sets the margins after the page has been added, because the band tests read them from the page
  // record.
  void Page(const std::string& content) {
    AddPage(content);
    pageRecord.m_topMargin = Pt(72);
    pageRecord.m_bottomMargin = Pt(72);
  }
  pdf::ContentObject Object(int32_t index) {
    return CallHost(pdf::PageEditRead::ObjectAt, pageRecord.m_pageContent, index);
  }
  // Fills in only the quad, the part that places a run in a band; the other fields keep their
  // defaults.
  vlmx::TextRunInfo Run(pdf::ContentObject text, int32_t run) {
    vlmx::TextRunInfo info;
    CallHost(pdf::PageEditRead::RunQuad, text, pdf::kByRun, run, &info.quad);
    return info;
  }
  /// Offers every object to the header and footer steps, the runs left over to a typed printing
  /// artifact, as the walker does.
  void OfferEveryObject() {
    for (int32_t i = 0, n = CallHost(pdf::PageEditRead::ObjectCount, pageRecord.m_pageContent); i < n; ++i) {
      const pdf::ContentObject object = Object(i);
      // Objects other than text are offered whole, and one that the step refuses is simply left
      // out of the output.
      if (CallHost(pdf::PageEditRead::Kind, object) != pdf::ContentKind::Text) {
        vlmx::TagHeaderFooterElement(pageRecord, object);
        continue;
      }
      for (int32_t r = 0, runs = CallHost(pdf::PageEditRead::RunCount, object); r < runs; ++r)
        if (!vlmx::TagHeaderFooterRun(pageRecord, object, r, Run(object, r)))
          vlmx::TagPrintingArtifactRun(pageRecord, object, r, true);
    }
  }
  int32_t Groups() { return CallHost(pdf::DocModel::ContentGroupCount, request->pdfDocument); }
  std::string Output() { return DumpContent(pageRecord.m_outputContent); }
};

// Two header lines with a rule between them have to share one artifact, and the body text between
// header and footer must not join either.
TEST_F(ArtifactsTest, HeaderAndFooterBecomePaginationArtifactsInOneGroup) {
  Page(TextAt(72, 750, "Header one") + LineAt(740) + TextAt(72, 730, "Header two") + TextAt(72, 400, "Body") +
       TextAt(72, 40, "Page 1"));
  OfferEveryObject();
  EXPECT_EQ(Output(),
            "Artifact{Type=/Pagination Subtype=/Header Attached=[/Top]}[OC{Type=/OCMD}[Text(Header one) Path "
            "Text(Header two)]] "
            "Artifact{Type=/Printing}[Text(Body)] "
            "Artifact{Type=/Pagination Subtype=/Footer Attached=[/Bottom]}[OC{Type=/OCMD}[Text(Page 1)]]");
  // The footer holds only text; the rule at 740 belongs to the header and is not counted here.
  EXPECT_EQ(pageRecord.m_footerGraphics, 0);
  EXPECT_EQ(pageRecord.m_printingArtifacts, 1);
  // The boxes can be written only when all members of a band are known, which is why the dump
  // above has none.
  pageRecord.WriteArtifactBBoxes();  // at the end of the page walk
  const std::string output = Output();
  EXPECT_NE(output.find("Subtype=/Header Attached=[/Top] BBox=["), std::string::npos) << output;
  EXPECT_NE(output.find("Subtype=/Footer Attached=[/Bottom] BBox=["), std::string::npos) << output;
  // Header and footer share a single optional content group.
  ASSERT_EQ(Groups(), 1);
  int32_t index = -1;
  EXPECT_TRUE(vlmx::FindOptionalContentGroup("HeaderFooter", index));
  // The group's dictionary describes its use: Usage leads to PageElement, whose Subtype HF names
  // headers and footers.
  const pdf::Object usage =
      CallHost(pdf::PdfObj::DictGetByKey,
               CallHost(pdf::DocModel::ContentGroupDictionary,
                        CallHost(pdf::DocModel::ContentGroupAt, request->pdfDocument, index)),
               "Usage");
  EXPECT_EQ(ValueText(CallHost(pdf::PdfObj::DictGetByKey,
                               CallHost(pdf::PdfObj::DictGetByKey, usage, "PageElement"), "Subtype")),
            "/HF");

  Page(TextAt(72, 760, "Next header"));  // the next page finds the group again
  OfferEveryObject();
  EXPECT_EQ(Groups(), 1);
}

TEST_F(ArtifactsTest, UnderAConformanceLevelTheBandsAreTaggedWithoutOptionalContent) {
  // With conformance set, Header and Footer marks take the place of the OC marks and no group is
  // made.
  request->settings.conformance = 1;
  // The square spans 20 to 30 points, wholly below the bottom margin line at 72, so it is footer
  // graphics and counts as one.
  Page(TextAt(72, 750, "Header") + SquareAt(300, 20, 10));
  OfferEveryObject();
  EXPECT_EQ(Output(),
            "Artifact{Type=/Pagination Subtype=/Header Attached=[/Top]}[Header[Text(Header)]] "
            "Artifact{Type=/Pagination Subtype=/Footer Attached=[/Bottom]}[Footer[Path]]");
  EXPECT_EQ(pageRecord.m_footerGraphics, 1);
  EXPECT_EQ(Groups(), 0);
}

// The top test goes by the run's lower edge, which has to lie at least 3 points above the line at
// 720: 722 is refused and 723 accepted. The bottom test goes by the upper edge, which may touch
// the line at 72 but not reach 73.
TEST_F(ArtifactsTest, RunBandsKeepThreePointsAtTheTopAndNoneAtTheBottom) {
  Page(TextAt(72, 400, "x"));
  const struct {
    pdf::Fixed bottomLeftV, topLeftV;
    bool top, bottom;
  } cases[] = {
      {Pt(720) + Pt(2), Pt(730), false, false},  // 2 points inside the top band
      {Pt(720) + Pt(3), Pt(730), true, false},   // 3 points inside
      {Pt(60), Pt(72), false, true},             // top edge on the bottom margin line
      {Pt(62), Pt(73), false, false},
  };
  for (const auto& c : cases) {
    vlmx::TextRunInfo run;
    run.quad.bottomLeft.v = c.bottomLeftV;
    run.quad.topLeft.v = c.topLeftV;
    // The values are 16.16 fixed point, so dividing by 65536 shows points in the failure message.
    EXPECT_EQ(vlmx::IsRunInTopMargin(pageRecord, run), c.top) << c.bottomLeftV / 65536;
    EXPECT_EQ(vlmx::IsRunInBottomMargin(pageRecord, run), c.bottom) << c.topLeftV / 65536;
  }
}

TEST_F(ArtifactsTest, ClippedAndUnclippedRunsOfOneBandGoIntoTwoHolders) {
  // The clip covers the whole page and cuts nothing off; what matters is that the second text has
  // a clip at all.
  Page(TextAt(72, 750, "plain") + "q 0 0 612 792 re W n " + TextAt(200, 750, "clipped") + "Q\n");
  // This global outlives a test, so it is reset here and the true expected at the end must come
  // from the clipped run.
  vlmx::g_lastHeaderFooterRunClipped = false;
  OfferEveryObject();
  EXPECT_EQ(Output(),
            "Artifact{Type=/Pagination Subtype=/Header Attached=[/Top]}[OC{Type=/OCMD}[Text(plain) "
            "Text(clipped)]]");
  EXPECT_TRUE(vlmx::g_lastHeaderFooterRunClipped);
}

// Once a text object's first run lies in a printing artifact, its other runs have to follow, even
// those that stand in a band.
TEST_F(ArtifactsTest, ARunOfATextObjectInAPrintingArtifactStaysThere) {
  // The second Td moves relative to the first, so the run high lands at 400 + 350 = 750, inside
  // the top band.
  Page("BT /F1 10 Tf 72 400 Td (body) Tj 0 350 Td (high) Tj ET\n" + TextAt(72, 300, "other"));
  const pdf::ContentObject first = Object(0);
  // With false as the last argument the artifact gets no Type entry, unlike the typed ones that
  // OfferEveryObject makes.
  vlmx::TagPrintingArtifactRun(pageRecord, first, 0, false);
  EXPECT_FALSE(vlmx::TagHeaderFooterRun(pageRecord, first, 1, Run(first, 1)));  // in the band, yet kept
  vlmx::TagPrintingArtifactRun(pageRecord, first, 1, false);
  // Another text object starts an artifact of its own instead of joining the one before.
  vlmx::TagPrintingArtifactRun(pageRecord, Object(1), 0, false);
  EXPECT_EQ(Output(), "Artifact[Text(body|high)] Artifact[Text(other)]");
}

class BackgroundWatermarkTest : public ArtifactsTest {
 protected:
  // The index is passed by reference because a watermark made of several objects moves it to the
  // last one taken.
  bool Offer(int32_t& index, int32_t mode = 0) {
    return vlmx::TagBackgroundOrWatermark(pageRecord, Object(index), index, mode);
  }
  // The page record only points to these two, so they are members and live as long as the test.
  vlmx::PageBackgroundInfo background;
  vlmx::WatermarkInfo watermark;
};

TEST_F(BackgroundWatermarkTest, APageSizedObjectIsTheBackgroundOnce) {
  // 612 x 792 at 70 %, 71 % and whole: only the strict inside counts, and only one is taken.
  Page("0 0 428.4 792 re f\n0 0 434.52 792 re f\n0 0 612 792 re f\n");
  pageRecord.m_backgroundInfo = &background;
  int32_t index = 0;
  EXPECT_FALSE(Offer(index));
  // 434.52 of 612 points is 71 % of the width, just over the limit that 428.4, exactly 70 %, does
  // not pass.
  index = 1;
  EXPECT_TRUE(Offer(index));
  EXPECT_EQ(index, 1);
  index = 2;
  EXPECT_FALSE(Offer(index));
  // Taking the background clears the pointer, which is why the page-sized third object is refused.
  EXPECT_EQ(pageRecord.m_backgroundInfo, nullptr);
  EXPECT_EQ(Output(), "Artifact{Type=/Background Attached=[/Top] BBox=[0 0 434.52 792]}[Path]");
}

TEST_F(BackgroundWatermarkTest, NoBackgroundAfterTheBody) {
  Page("0 0 612 792 re f\n");
  pageRecord.m_backgroundInfo = &background;
  int32_t index = 0;
  // Mode 1 stands for the part after the body, where even an object as large as the page is no
  // background.
  EXPECT_FALSE(Offer(index, 1));
}

TEST_F(BackgroundWatermarkTest, PictureWatermarkIsAnImageOfItsAreaOutsideTheBands) {
  watermark.areaPercent = 20.0f;
  // 2.5 % of the page; a path of 8 %; an image of 5 % in the top band; one of 30 %.
  Page(ImageAt(0, 500, 612, 20) + SquareAt(100, 100, 200) + ImageAt(0, 745, 612, 40) +
       ImageAt(0, 300, 612, 238) + ImageAt(0, 200, 612, 238));
  pageRecord.m_watermarkInfo = &watermark;
  for (int32_t declined : {0, 1, 2}) {
    // A copy, so that a change to the index inside the step cannot disturb the loop.
    int32_t index = declined;
    EXPECT_FALSE(Offer(index)) << declined;
  }
  int32_t index = 3;
  // The image covers 612 by 238 points, about 30 % of the page, and lies between the bands from
  // 300 to 538. The next one has the same size, so only the earlier take can be the reason for its
  // refusal.
  EXPECT_TRUE(Offer(index));
  index = 4;
  EXPECT_FALSE(Offer(index));  // the watermark was taken
  EXPECT_EQ(Output(), "Artifact{Type=/Pagination Subtype=/Watermark}[OC{Type=/OCMD}[Image]]");
  int32_t group = -1;
  // The watermark's optional content belongs to a group named Background, not to the HeaderFooter
  // group of the bands.
  EXPECT_TRUE(vlmx::FindOptionalContentGroup("Background", group));
}

TEST_F(BackgroundWatermarkTest, UnderAConformanceLevelTheWatermarkHasNoOptionalContent) {
  request->settings.conformance = 4;
  // With a glyph count of 1 a single path is enough to make the whole watermark.
  watermark.glyphCount = 1;
  Page(SquareAt(100, 300, 20));
  pageRecord.m_watermarkInfo = &watermark;
  int32_t index = 0;
  EXPECT_TRUE(Offer(index));
  EXPECT_EQ(Output(), "Artifact{Type=/Pagination Subtype=/Watermark}[Watermark[Path]]");
  EXPECT_EQ(Groups(), 0);
}

TEST_F(BackgroundWatermarkTest, TextWatermarkTakesItsGlyphRunOrNothing) {
  watermark.glyphCount = 3;
  Page(SquareAt(100, 300, 20) + SquareAt(130, 300, 20) + TextAt(160, 300, "x") + SquareAt(100, 400, 20) +
       SquareAt(130, 400, 20) + SquareAt(160, 400, 20));
  pageRecord.m_watermarkInfo = &watermark;
  int32_t index = 0;
  // Three glyphs from index 0 would be objects 0 to 2, and object 2 is text, so none of them is
  // taken.
  EXPECT_FALSE(Offer(index));  // a text object among the glyphs
  index = 3;
  EXPECT_TRUE(Offer(index));
  // Objects 3 to 5 were taken together, and the index stops on the last of them, so a loop that
  // adds one goes on behind the watermark.
  EXPECT_EQ(index, 5);
  EXPECT_EQ(Output(), "Artifact{Type=/Pagination Subtype=/Watermark}[OC{Type=/OCMD}[Path Path Path]]");
}

// Three glyphs from index 0 would need objects 0 to 2, but the page ends at object 1.
TEST_F(BackgroundWatermarkTest, TextWatermarkBeyondTheContentIsNotTaken) {
  watermark.glyphCount = 3;
  Page(SquareAt(100, 300, 20) + SquareAt(130, 300, 20));
  pageRecord.m_watermarkInfo = &watermark;
  int32_t index = 0;
  EXPECT_FALSE(Offer(index));
  // A refusal keeps the pointer, so a later object can still be tried, and no part of the run is
  // written out.
  EXPECT_EQ(pageRecord.m_watermarkInfo, &watermark);
  EXPECT_EQ(Output(), "");
}

}  // namespace
}  // namespace print_page_test
