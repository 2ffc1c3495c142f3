// The engine route's marking pass over whole documents: the markers it types, the locators it
// writes, the layout it leaves alone and the Word state it puts back.
#include <gtest/gtest.h>

#include "marking_fixture.h"
#include "module/marking/engine_marking_pass.h"
#include "module/workflow/engine_preprocess.h"
#include "platform/com/call_hook.h"

namespace marking_test {
namespace {

namespace build = standins::document::build;

DocxBuilder FormattedText() {
  DocxBuilder builder;
  builder
      .Paragraph("E = mc", build::Superscript("2"), " and H",
                 build::Run("2", "<w:vertAlign w:val=\"subscript\"/>"), "O.")
      .Paragraph("Some ", build::Underlined("underlined words"), " and ", build::Run("struck", "<w:strike/>"),
                 " text.")
      .Paragraph("Plain closing paragraph.");
  return builder;
}

// Word's stand-in resolves no built-in style by id (Default Paragraph Font, -66), which the
// collection of character styles asks for; the passes run here without inline structure, and the
// run markers are typed by the pass's run steps themselves.
TEST_F(MarkingTest, TypesLocatorsIntoEveryParagraphAndRunMarkersAroundFormattedText) {
  request->settings.setting0x56 = 0;
  Open(FormattedText());
  vlmx::PreprocessForEmf(*request);
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
  const word::Paragraphs paragraphs = document.Paragraphs();
  for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(paragraphs.Item(i).ID(), u"P" + std::u16string(1, u'0' + i));
  EXPECT_EQ(Shown().find(u'['), std::u16string::npos);

  vlmx::MarkFontAttributeRuns(*request->docPrep, Selection());
  vlmx::MarkUnderlineAndOutlineRuns(*request->docPrep, Selection());
  EXPECT_EQ(Shown(),
            u"E = mc[P]2[P] and H[R]2[R]O.\r"
            u"Some [U]underlined words[U] and [S]struck[S] text.\r"
            u"Plain closing paragraph.\r");
  EXPECT_EQ(paragraphs.Item(1).ID(), u"P1") << "the run markers keep the locators";
  EXPECT_NE(request->settings.markerTextTyped, 0);
}

TEST_F(MarkingTest, WithTaggingOffTypesNoRunMarkersButStillLocatesParagraphs) {
  request->settings.tagging = 0;
  request->settings.setting0x56 = 0;
  Open(FormattedText());
  vlmx::PreprocessForEmf(*request);
  EXPECT_EQ(Shown().find(u'['), std::u16string::npos);
  EXPECT_EQ(document.Paragraphs().Item(2).ID(), u"P2");
}

/// The page and position of the first character of each paragraph, marker runs passed over.
std::vector<std::array<int32_t, 3>> ParagraphPlaces(const word::Document& document) {
  std::vector<std::array<int32_t, 3>> places;
  const word::Paragraphs paragraphs = document.Paragraphs();
  for (int32_t i = 1; i <= paragraphs.Count(); ++i) {
    const word::Characters characters = paragraphs.Item(i).Range().Characters();
    for (int32_t c = 1; c <= characters.Count(); ++c) {
      const word::Range character = characters.Item(c);
      if (character.Font().Name() == vlmx::kMarkerFontWordName) continue;
      const auto info = [&](word::WdInformation kind) {
        return com::FromVariant<int32_t>(character.Information(kind).ConvertedTo(com::VT_I4));
      };
      places.push_back({info(word::WdInformation::ActiveEndPageNumber),
                        info(word::WdInformation::HorizontalPositionRelativeToPage),
                        info(word::WdInformation::VerticalPositionRelativeToPage)});
      break;
    }
  }
  return places;
}

TEST_F(MarkingTest, MovesNothingInTheLayoutAndLeavesNothingAfterTheMarkersAreRemoved) {
  request->settings.setting0x56 = 0;
  DocxBuilder builder = FormattedText();
  builder.Paragraph("A note", build::Footnote("the note"), " and more ", build::Superscript("raised"), ".");
  Open(builder);
  const std::u16string before = document.Content().Text();
  const auto placesBefore = ParagraphPlaces(document);
  vlmx::PreprocessForEmf(*request);
  vlmx::MarkFontAttributeRuns(*request->docPrep, Selection());
  vlmx::MarkUnderlineAndOutlineRuns(*request->docPrep, Selection());
  ASSERT_NE(document.Content().Text(), before);
  EXPECT_EQ(ParagraphPlaces(document), placesBefore);
  vlmx::RemoveMarkerFontRuns();
  EXPECT_EQ(document.Content().Text(), before);
}

TEST_F(MarkingTest, ACancelAtTheFirstReportTypesNoRunMarkerAndPutsScreenUpdatingBack) {
  DocxBuilder builder = FormattedText();
  builder.Paragraph("A note", build::Footnote("the note"));
  Open(FormattedText());
  application.SetScreenUpdating(true);
  status->SetCancelled(true);
  vlmx::PreprocessForEmf(*request);
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Cancelled);
  EXPECT_EQ(Shown().find(u'['), std::u16string::npos);
  EXPECT_TRUE(application.ScreenUpdating());
}

TEST_F(MarkingTest, AWordFailureInsideThePassPutsScreenUpdatingBack) {
  request->settings.setting0x56 = 0;
  DocxBuilder builder = FormattedText();
  builder.Paragraph("A note", build::Footnote("the note"), " and ", build::Endnote("an endnote"));
  Open(builder);
  application.SetScreenUpdating(true);
  int failures = 0;
  // Fail one call somewhere inside the pass, one conversion after the other; some of them reach
  // the caller, wherever the count of calls puts them.
  for (int64_t nth = 20; nth <= 800; nth += 20) {
    com::InvokeCounter counter;
    counter.FailCall(nth, com::E_FAIL);
    try {
      vlmx::PreprocessForEmf(*request);
    } catch (const com::Error&) {
      ++failures;
    }
    EXPECT_TRUE(application.ScreenUpdating()) << "after failing call " << nth;
  }
  EXPECT_GT(failures, 0);
}

TEST_F(MarkingTest, MarksADocumentWithEveryKindOfObjectWithoutAGap) {
  DocxBuilder builder;
  builder.Header(build::FloatingPicture("Logo"))
      .Footer("Page footer")
      .Paragraph("Intro ", build::TextBox("boxed text"))
      .Paragraph("Energy ", build::Equation("E=mc^2"), " and a chart ", build::Picture("Chart"))
      .Paragraph("Closing", build::Endnote("an endnote"));
  Open(builder);
  vlmx::PreprocessForEmf(*request);
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Success);
  EXPECT_EQ(document.Paragraphs().Item(3).ID(), u"P3");
  EXPECT_NE(Shown().find(u'['), std::u16string::npos) << "run markers were typed";
}

}  // namespace
}  // namespace marking_test
