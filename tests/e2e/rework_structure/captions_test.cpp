// A paragraph in the style "Caption" that numbers its table or figure with a field becomes the
// object's Caption, first in it when it stands above the object and last when it stands below.
#include <gtest/gtest.h>

#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/rework_structure/rework_run.h"

namespace rework_structure {
namespace {

namespace build = standins::document::build;

// The id is capitalised and the name is not; StyledParagraph is given the id.
constexpr char kCaptionStyle[] =
    "<w:style w:type=\"paragraph\" w:styleId=\"Caption\"><w:name w:val=\"caption\"/></w:style>";
// A near miss: both id and name begin like the caption style's, yet a paragraph in this style must
// stay a P even with a numbering field.
constexpr char kCaptionNoteStyle[] =
    "<w:style w:type=\"paragraph\" w:styleId=\"CaptionNote\"><w:name w:val=\"Caption Note\"/></w:style>";

// The second argument is the result the field shows. It is fixed, so Number("Table") reads "1"
// wherever it stands, and "Table ", Number("Table"), ": Totals" comes out as "Table 1: Totals".
// The documents here use each sequence once.
build::Fragment Number(const std::string& sequence) { return build::Field(" SEQ " + sequence + " ", "1"); }

std::string CaptionedDocument() {
  build::DocxBuilder builder;
  builder.Style(kCaptionStyle).Style(kCaptionNoteStyle).Paragraph("Results of the year.");
  // The table's caption stands directly above it, while another paragraph separates the picture
  // from the caption below. The last two paragraphs each lack one condition: the first has the
  // style but no number, the second a number but another style.
  builder.StyledParagraph("Caption", {"Table ", Number("Table"), ": Totals"})
      .Table({{"Region", "Sales"}, {"North", "12"}})
      .Paragraph("Between the two.")
      .Paragraph(build::Picture("A rising curve"))
      .Paragraph("")
      .StyledParagraph("Caption", {"Figure ", Number("Figure"), ": Growth"})
      .StyledParagraph("Caption", {"Styled as a caption, without a number"})
      .StyledParagraph("CaptionNote", {"Note ", Number("Note"), ": another style"});
  return builder.Bytes();
}

TEST(Captions, ACaptionGoesFirstIntoTheTableAboveItAndLastIntoThePictureBelowIt) {
  ConvertedDocument document;
  ASSERT_EQ(document.Convert(CaptionedDocument()), "");
  // The P ahead of the Figure is what remains of the picture's own paragraph. The paragraph
  // between picture and caption does not keep them apart: the caption moves up into the Figure,
  // and that paragraph follows as a P. Neither lookalike is drawn into an object; both stay P
  // elements in their places.
  EXPECT_EQ(document.Tree(),
            "Document\n"
            "  Sect\n"
            "    P\n      \"Results of the year.\"\n"
            "    Table\n"
            "      Caption\n        \"Table 1: Totals\"\n"
            "      TR\n"
            "        TH\n          P\n            \"Region\"\n"
            "        TH\n          P\n            \"Sales\"\n"
            "      TR\n"
            "        TH\n          P\n            \"North\"\n"
            "        TD\n          P\n            \"12\"\n"
            "    P\n      \"Between the two.\"\n"
            "    P\n"
            "    Figure\n"
            "      \"\"\n"
            "      Caption\n        \"Figure 1: Growth\"\n"
            "    P\n      \" \"\n"
            "    P\n      \"Styled as a caption, without a number\"\n"
            "    P\n      \"Note 1: another style\"\n");
}

TEST(Captions, AFloatingPictureTakesTheCaptionBelowIt) {
  build::DocxBuilder builder;
  // The picture is anchored in a paragraph that has text of its own, unlike the picture in
  // CaptionedDocument, and its caption is the very next paragraph.
  builder.Style(kCaptionStyle)
      .Paragraph("Text before the picture.")
      .Paragraph("Anchor of the picture.", build::FloatingPicture("A floating map"))
      .StyledParagraph("Caption", {"Figure ", Number("Figure"), ": Map"})
      .Paragraph("Text after it.");
  ConvertedDocument document;
  ASSERT_EQ(document.Convert(builder.Bytes()), "");
  // The anchor's text keeps its P, and the Figure follows as a sibling, not as a kid of that
  // paragraph. The caption leaves no P of its own behind, so the closing text comes straight after
  // the Figure.
  EXPECT_EQ(document.Tree(),
            "Document\n"
            "  Sect\n"
            "    P\n      \"Text before the picture.\"\n"
            "    P\n      \"Anchor of the picture.\"\n"
            "    Figure\n"
            "      \"\"\n"
            "      Caption\n        \"Figure 1: Map\"\n"
            "    P\n      \"Text after it.\"\n");
}

}  // namespace
}  // namespace rework_structure
