// The dynamic-view styles that the structure pass gives elements from their Word formatting:
// converted documents, tag trees with their classes and style properties.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/tagging/tagging_context.h"
#include "platform/word/all.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "standins/pdflib/dynamic/style_store.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "tests/module/styling/styled_conversion.h"

namespace {

namespace build = standins::document::build;
using build::DocxBuilder;
using styling_test::StyledConversion;
using ::testing::HasSubstr;
using ::testing::Not;

/// Every test document has a header: the engine reports its decoration counts only then.
DocxBuilder WithHeader() {
  DocxBuilder builder;
  builder.Header("Running head");
  return builder;
}

// Builds the paragraph as raw WordprocessingML so that a test can set its properties directly. The
// text goes in unescaped and must therefore not contain markup characters such as an ampersand or
// a less-than sign.
std::string Paragraph(const std::string& properties, const std::string& text) {
  return "<w:p><w:pPr>" + properties + "</w:pPr><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

// The clear pattern draws nothing over the fill, so the fill colour is the visible background.
std::string Shading(const std::string& fill) {
  return "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"" + fill + "\"/>";
}

TEST(ElementStyling, UnderlinedAndHighlightedWordsBecomeStyledSpansAndThePageLooksTheSame) {
  StyledConversion styled(WithHeader()
                              .Paragraph("Some ", build::Underlined("marked"), " words and ",
                                         build::Run("lit", "<w:highlight w:val=\"yellow\"/>"), " ones.")
                              .Bytes());
  // The words that moved into spans are missing from the paragraph's own text, and the blanks on
  // both sides of them remain. That is why two spaces follow "Some" and "and". The highlight's
  // colour lands on its span as a background.
  EXPECT_THAT(styled.Tree(),
              HasSubstr("  P \"Some  words and  ones.\" {size 11, weight normal} <text-align=left>\n"
                        "    Span \"marked\" {underline}\n"
                        "    Span \"lit\" {} <background-color=rgb(255, 255, 50)>\n"));
  // The class would mark an element that is to be shown as a picture. Styles that account for the
  // formatting must leave it off.
  EXPECT_THAT(styled.Tree(), Not(HasSubstr("vlmx-rasterize")));
  const std::string after = styled.RenderFirstPage("after");
  // Without this check two empty renderings would compare as equal and the test would prove
  // nothing.
  ASSERT_FALSE(styled.RenderedBefore().empty());
  // The comparison is made outside the matcher, so a failure prints the message and not the
  // contents of both images.
  EXPECT_TRUE(after == styled.RenderedBefore()) << "the cut content draws the page as before";
}

TEST(ElementStyling, ShadingAndBordersBecomeTheParagraphsBackgroundAndBorderSides) {
  // Border sizes in WordprocessingML are eighths of a point, so 12 becomes a width of 1.5. Only
  // the top and left sides are given.
  const std::string borders =
      "<w:pBdr><w:top w:val=\"single\" w:sz=\"12\" w:color=\"0000FF\"/>"
      "<w:left w:val=\"single\" w:sz=\"12\" w:color=\"0000FF\"/></w:pBdr>";
  StyledConversion styled(WithHeader()
                              .RawBlock(Paragraph(Shading("FF0000"), "Shaded"))
                              .RawBlock(Paragraph(borders, "Bordered"))
                              .Paragraph(build::Underlined("All of it underlined"))
                              .Bytes());
  const std::string tree = styled.Tree();
  // Paragraph shading comes out with an opacity, as rgba, whereas the highlight of a word in the
  // test above is written as rgb. The fill FF0000 is read as red, green, blue and gives 255, 0, 0.
  EXPECT_THAT(tree, HasSubstr("P \"Shaded\" {size 11, weight normal} <text-align=left "
                              "background-color=rgba(255, 0, 0,1.000000)>\n"));
  // The closing bracket directly after the top width shows that the right and bottom sides get no
  // style.
  EXPECT_THAT(tree,
              HasSubstr("P \"Bordered\" {size 11, weight normal} <text-align=left "
                        "border-left-style=solid border-left-color=rgb(0, 0, 255) border-left-width=1.5 "
                        "border-top-style=solid border-top-color=rgb(0, 0, 255) border-top-width=1.5>\n"));
  // Word's range holds the paragraph mark, which is not underlined: the underline is mixed and
  // its run becomes a span, which explains what the engine drew.
  EXPECT_THAT(tree, HasSubstr("  P {size 11, weight normal, underline} <text-align=left>\n"
                              "    Span \"All of it underlined\" {underline}\n"));
  // One check over the whole tree covers the three paragraphs: shading, borders and underline are
  // all expressed as styles.
  EXPECT_THAT(tree, Not(HasSubstr("vlmx-rasterize")));
}

TEST(ElementStyling, IndentsBecomeMarginsInPercentOfTheTextWidth) {
  // 1440 twips are 72 points, 720 are 36: 15.38 % and 7.69 % of the 468-point text width.
  StyledConversion styled(
      WithHeader()
          .RawBlock(Paragraph("<w:ind w:left=\"1440\" w:right=\"720\"/>",
                              "An indented paragraph long enough to run over two lines of the "
                              "page, so that its right indent is measured and not taken as the "
                              "margin of a single line."))
          .Bytes());
  // The margins are 72 / 468 and 36 / 468 as percentages. They are compared as text, so a change
  // in rounding or in the number of digits written breaks this check even if the layout is the
  // same.
  EXPECT_THAT(styled.Tree(), HasSubstr("<text-align=left margin-left=15.384615 margin-right=7.6923075>"));
}

TEST(ElementStyling, EmptyParagraphsBecomeTheSpaceBelowTheParagraphBeforeThem) {
  StyledConversion styled(
      WithHeader().Paragraph("Above").Paragraph("").Paragraph("").Paragraph("Below").Bytes());
  // Both empty paragraphs end up in one margin on "Above", the paragraph before the gap, and not
  // as a style on "Below".
  EXPECT_THAT(styled.Tree(),
              HasSubstr("  P \"Above\" {size 11, weight normal} <text-align=left margin-bottom=3.26>\n"));
}

TEST(ElementStyling, EachFootnoteTextIsClassedAndRegisteredUnderItsNumber) {
  // The two notes hang on different paragraphs, which shows that the numbering runs on through the
  // document.
  StyledConversion styled(WithHeader()
                              .Paragraph("Body", build::Footnote("First note."))
                              .Paragraph("More", build::Footnote("Second note."))
                              .Bytes());
  // The note's number is part of the element's text, so "1 First note." checks the text and its
  // number together.
  EXPECT_THAT(styled.Tree(),
              HasSubstr("    P \"1 First note.\" {size 11, weight normal} [vlmx-footnoteText]\n"));
  EXPECT_THAT(styled.Tree(),
              HasSubstr("    P \"2 Second note.\" {size 11, weight normal} [vlmx-footnoteText]\n"));
  vlmx::HostFrame frame;
  auto& document = standins::pdflib::FromDocument(styled.Conversion().Pdf());
  // The registrations are collected as pairs of number and kind, leaving out the element under
  // which the store holds them.
  std::vector<std::pair<int32_t, int32_t>> registered;
  for (const auto& [element, note] : standins::pdflib::StyleStore::Of(document).NoteTexts())
    registered.emplace_back(note.number, note.kind);
  // Both notes have kind 1 and differ in their number. The order is left open, because the store
  // promises none to this test.
  EXPECT_THAT(registered, ::testing::UnorderedElementsAre(std::pair{1, 1}, std::pair{2, 1}));
}

}  // namespace

namespace {

TEST(ElementStyling, AParagraphTakesTheDisplayEquationsAfterItWithIt) {
  // A paragraph that holds nothing but a display equation. It stands between two text paragraphs,
  // so the walk must take it with "Before" to be in step again at "After".
  const std::string display =
      "<w:p><m:oMathPara><m:oMath><m:r><m:t>x=1</m:t></m:r></m:oMath></m:oMathPara></w:p>";
  StyledConversion styled(
      WithHeader().Paragraph("Before", build::Equation("y")).RawBlock(display).Paragraph("After").Bytes());
  const vlmx::CDynamicViewStyler& styler = *styled.Conversion().Context().m_styler;
  EXPECT_TRUE(styler.documentHasEquations);
  // The inline equation y counts as one and the display equation x=1 as the second.
  EXPECT_EQ(styler.equationCounter, 2) << "the paragraph's own equation and the display one after it";
  ASSERT_EQ(styler.figureQueue.size(), 1u) << "queued once, to be shown as a picture";
  // The queue holds the paragraph's element once, although two equations belong to it.
  EXPECT_EQ(styler.figureQueue[0], styled.Conversion().Find("P"));
  EXPECT_FALSE(styled.Conversion().Context().m_currentParagraph)
      << "the element of the paragraph before took the equation's Word paragraph, so the walk used them all";
}

}  // namespace

TEST(ElementStyling, EachParagraphSplitsAtItsOwnTabsAndLineBreaks) {
  // Paragraph after paragraph looks its locator up for line breaks and then for tabs: each must
  // find its own counts, not those of the paragraph before it.
  StyledConversion styled(
      WithHeader()
          .Paragraph("One", build::Tab(), "two", build::LineBreak(), "three")
          .Paragraph("Plain words")
          .Paragraph("Four", build::LineBreak(), "five", build::Tab(), build::Tab(), "six")
          .Bytes());
  // The whole tree is compared, so a span too many anywhere fails the test. One tab gives a left
  // padding of 12 and two tabs in a row give one span with 24. Text after a line break moves into
  // a span with the soft-enter class. The middle paragraph has neither, so counts carried over
  // from the first one would show up there as extra spans.
  EXPECT_EQ(styled.Tree(),
            "Sect {size 11, weight normal}\n"
            "  P \"Onetwo\" {size 11, weight normal} <text-align=left>\n"
            "    Span \" \" {} <padding-left=12>\n"
            "    Span \"three\" {} [vlmx-softEnter]\n"
            "  P \"Plain words\" {size 11, weight normal} <text-align=left>\n"
            "  P \"Four \" {size 11, weight normal} <text-align=left>\n"
            "    Span \"five\" {} [vlmx-softEnter]\n"
            "    Span \" six\" {} <padding-left=24>\n");
}
