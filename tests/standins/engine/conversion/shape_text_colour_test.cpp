// The text of a text box takes the colour of its shape's style where its runs state none, as
// the rendered page shows: white on a dark box when the style's font reference asks for it.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// The box stands 144 by 72 points, its top at 216 points down the page.
constexpr int kBoxTop = 216;

/// Full blocks fill their line, so that the text's colour shows in a walk across it.
constexpr char kBlocks[] = "\u2588\u2588\u2588\u2588";

/// A text box filled `fill` ("RRGGBB") whose style gives `fontReference`, holding one run with
/// properties `run`.
std::string FilledTextBox(const std::string& fill, const std::string& fontReference, const std::string& run) {
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>2743200</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"1828800\" cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"70\" name=\"Text Box\"/>"
         "<a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr "
         "val=\"" +
         fill +
         "\"/></a:solidFill><a:ln><a:noFill/></a:ln></wps:spPr><wps:style><a:lnRef idx=\"0\">"
         "<a:schemeClr val=\"accent1\"/></a:lnRef><a:fillRef idx=\"0\"><a:schemeClr val=\"accent1\"/>"
         "</a:fillRef><a:effectRef idx=\"0\"><a:schemeClr val=\"accent1\"/></a:effectRef>" +
         fontReference +
         "</wps:style><wps:txbx><w:txbxContent><w:p><w:r><w:rPr><w:rFonts w:ascii=\"DejaVu Sans\" "
         "w:hAnsi=\"DejaVu Sans\"/><w:sz w:val=\"40\"/>" +
         run + "</w:rPr><w:t>" + kBlocks +
         "</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic>"
         "</wp:anchor></w:drawing></w:r>";
}

std::string BlueTextBox(const std::string& fontReference, const std::string& run) {
  return FilledTextBox("0000FF", fontReference, run);
}

/// The colours met across the box, at the height of its text's blocks, from the box's left
/// edge (the first `boxColour` met) on.
std::string AcrossTheText(const std::string& box, char boxColour = 'b') {
  GapWatch watch;
  const std::string docx = build::DocxBuilder()
                               .ThemeColors(
                                   "<a:dk1><a:srgbClr val=\"000000\"/></a:dk1><a:lt1><a:srgbClr "
                                   "val=\"FFFFFF\"/></a:lt1><a:accent1><a:srgbClr val=\"0000FF\"/>"
                                   "</a:accent1>")
                               .Paragraph(build::RawInline(box), "Text beside a box.")
                               .Bytes();
  const std::string path = ConvertTaggedToFile(docx, "text_colour.pdf");
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  constexpr int kIntoTheText = 16;
  const std::string seen = ColoursAcross(path, kBoxTop + kIntoTheText);
  // From the box's left edge on: the walk's part before it is the page's margin.
  const size_t box = seen.find(boxColour);
  return box == std::string::npos ? seen : seen.substr(box);
}

TEST(EngineShapeTextColour, TextWithoutAColourTakesTheStylesFontColour) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string lightText = "<a:fontRef idx=\"minor\"><a:schemeClr val=\"lt1\"/></a:fontRef>";
  const struct {
    const char* name;
    std::string box;
    const char* seen;
  } cases[] = {
      {"the style's colour", BlueTextBox(lightText, ""), "bwbw"},
      {"a colour of the run's own", BlueTextBox(lightText, "<w:color w:val=\"FF0000\"/>"), "brbw"},
      // Automatic text, as on dark shading.
      {"no colour in the style", BlueTextBox("<a:fontRef idx=\"minor\"/>", ""), "bwbw"},
  };
  for (const auto& box : cases) {
    SCOPED_TRACE(box.name);
    EXPECT_EQ(AcrossTheText(box.box), box.seen);
  }
}

TEST(EngineShapeTextColour, AutomaticTextTurnsWhiteOnADarkBox) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string noStyleColour = "<a:fontRef idx=\"minor\"/>";
  const struct {
    const char* name;
    std::string box;
    char boxColour;
    const char* seen;
  } cases[] = {
      {"automatic on a dark box", FilledTextBox("0000FF", noStyleColour, ""), 'b', "bwbw"},
      {"automatic on a light box", FilledTextBox("FFFF00", noStyleColour, ""), 'y', "ykyw"},
      {"black asked for on a dark box", FilledTextBox("0000FF", noStyleColour, "<w:color w:val=\"000000\"/>"),
       'b', "bkbw"},
  };
  for (const auto& box : cases) {
    SCOPED_TRACE(box.name);
    EXPECT_EQ(AcrossTheText(box.box, box.boxColour), box.seen);
  }
}

}  // namespace
}  // namespace engine_test
