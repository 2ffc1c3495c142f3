// A text box that does not grow to its text shows none of it beyond its top and bottom insets,
// and stands its text at the top, the middle or the bottom as its body properties anchor it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// Each box stands 144 by 72 points, 72 points from the page's left and 216 from its top, with
// insets of 3.6 points at its top and bottom.
constexpr int kBoxTop = 216;
constexpr int kBoxBottom = 288;
constexpr double kInset = 3.6;
/// A walk down the page through the box's text, well inside its left inset.
constexpr int kDownTheText = 100;

/// Full blocks fill their line, so that a walk down them finds the line's ink from top to foot.
std::string BlockParagraphs(int count) {
  std::string paragraphs;
  for (int i = 0; i < count; ++i)
    paragraphs +=
        "<w:p><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr><w:r><w:rPr>"
        "<w:rFonts w:ascii=\"DejaVu Sans\" w:hAnsi=\"DejaVu Sans\"/><w:sz w:val=\"32\"/></w:rPr>"
        "<w:t>\u2588\u2588\u2588\u2588</w:t></w:r></w:p>";
  return paragraphs;
}

/// A DrawingML text box with a white fill and no line, its body properties `body`.
std::string DrawingBox(const std::string& body, int paragraphs) {
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>2743200</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"1828800\" cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"71\" name=\"Text Box\"/>"
         "<a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr "
         "val=\"FFFFFF\"/></a:solidFill><a:ln><a:noFill/></a:ln></wps:spPr><wps:txbx><w:txbxContent>" +
         BlockParagraphs(paragraphs) + "</w:txbxContent></wps:txbx>" + body +
         "</wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

/// The same box in VML: `shapeStyle` joins the shape's style, `boxStyle` is the v:textbox's.
std::string VmlBox(const std::string& shapeStyle, const std::string& boxStyle, int paragraphs) {
  return "<w:r><w:pict><v:rect id=\"box\" fillcolor=\"white\" stroked=\"f\" "
         "style=\"position:absolute;margin-left:72pt;margin-top:216pt;mso-position-horizontal-relative:page;"
         "mso-position-vertical-relative:page;width:144pt;height:72pt;z-index:2;" +
         shapeStyle + "\"><v:textbox style=\"" + boxStyle +
         "\" inset=\"7.2pt,3.6pt,7.2pt,3.6pt\"><w:txbxContent>" + BlockParagraphs(paragraphs) +
         "</w:txbxContent></v:textbox></v:rect></w:pict></w:r>";
}

/// A DrawingML group that stands where the box does, its one member the same box filling it.
std::string DrawingGroupBox(const std::string& body, int paragraphs) {
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>2743200</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"1828800\" cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"72\" name=\"Group\"/>"
         "<a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\">"
         "<wpg:wgp><wpg:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" cy=\"914400\"/>"
         "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"200\" cy=\"100\"/></a:xfrm></wpg:grpSpPr><wps:wsp>"
         "<wps:cNvSpPr txBox=\"1\"/><wps:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"200\" "
         "cy=\"100\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/><a:ln><a:noFill/>"
         "</a:ln></wps:spPr><wps:txbx><w:txbxContent>" +
         BlockParagraphs(paragraphs) + "</w:txbxContent></wps:txbx>" + body +
         "</wps:wsp></wpg:wgp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

/// The same group in VML, `boxStyle` the member's v:textbox style.
std::string VmlGroupBox(const std::string& boxStyle, int paragraphs) {
  return "<w:r><w:pict><v:group id=\"group\" coordsize=\"200,100\" "
         "style=\"position:absolute;margin-left:72pt;margin-top:216pt;mso-position-horizontal-relative:page;"
         "mso-position-vertical-relative:page;width:144pt;height:72pt;z-index:2\"><v:rect "
         "style=\"position:absolute;left:0;top:0;width:200;height:100\" filled=\"f\" stroked=\"f\">"
         "<v:textbox style=\"" +
         boxStyle + "\" inset=\"7.2pt,3.6pt,7.2pt,3.6pt\"><w:txbxContent>" + BlockParagraphs(paragraphs) +
         "</w:txbxContent></v:textbox></v:rect></v:group></w:pict></w:r>";
}

/// Where a walk down the page starts looking for the box's ink, below the paragraph that anchors it.
constexpr int kAboveTheBox = kBoxTop - 40;

/// The black runs met walking down through the box's text, and the text pdftotext finds.
struct Drawn {
  std::vector<ColourSpan> ink;
  std::string text;
};

Drawn Draw(const std::string& box) {
  const std::string docx =
      build::DocxBuilder().Paragraph(build::RawInline(box), "Text beside a box.").Bytes();
  const std::string path = ConvertTaggedToFile(docx, "text-box-clip.pdf");
  Drawn drawn;
  for (const ColourSpan& span : ColourSpansDown(path, kDownTheText))
    if (span.colour == 'k' && span.start >= kAboveTheBox) drawn.ink.push_back(span);
  drawn.text = Run("pdftotext " + path + " -").output;
  return drawn;
}

size_t BlocksIn(const std::string& text) {
  size_t count = 0;
  for (size_t at = text.find("\u2588"); at != std::string::npos; at = text.find("\u2588", at + 1)) ++count;
  return count;
}

TEST(EngineTextBoxClip, OverflowingTextIsCutAtAFixedBoxsInsets) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  constexpr int kParagraphs = 6;  // about 112 points of text in a box of 72
  const struct {
    const char* name;
    std::string box;
    bool cut;
  } cases[] = {
      {"DrawingML, fixed", DrawingBox("<wps:bodyPr/>", kParagraphs), true},
      {"DrawingML, grows to its text", DrawingBox("<wps:bodyPr><a:spAutoFit/></wps:bodyPr>", kParagraphs),
       false},
      {"VML, fixed", VmlBox("", "", kParagraphs), true},
      {"VML, grows to its text", VmlBox("", "mso-fit-shape-to-text:t", kParagraphs), false},
      {"DrawingML group member, fixed", DrawingGroupBox("<wps:bodyPr/>", kParagraphs), true},
      {"DrawingML group member, grows to its text",
       DrawingGroupBox("<wps:bodyPr><a:spAutoFit/></wps:bodyPr>", kParagraphs), false},
      {"VML group member, fixed", VmlGroupBox("", kParagraphs), true},
  };
  for (const auto& box : cases) {
    SCOPED_TRACE(box.name);
    const Drawn drawn = Draw(box.box);
    ASSERT_FALSE(drawn.ink.empty());
    const ColourSpan& last = drawn.ink.back();
    const int foot = last.start + last.length;
    if (box.cut) {
      EXPECT_LE(foot, kBoxBottom - kInset + 1);
      EXPECT_GE(foot, kBoxBottom - kInset - 2) << "the line at the edge is cut, not dropped";
    } else {
      EXPECT_GT(foot, kBoxBottom + 20);
    }
    // Cutting is drawing only: every line stays in the page's text.
    EXPECT_EQ(BlocksIn(drawn.text), 4U * kParagraphs);
  }
}

TEST(EngineTextBoxClip, OneLineStandsWhereTheBoxAnchorsIt) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  constexpr double kMiddle = (kBoxTop + kBoxBottom) / 2.0;
  constexpr double kTolerance = 2;
  const struct {
    const char* name;
    std::string box;
    double centre;  ///< Where the line's ink is centred, in points from the page's top; 0 for "near the top".
  } cases[] = {
      {"DrawingML, middle", DrawingBox("<wps:bodyPr anchor=\"ctr\"/>", 1), kMiddle},
      {"VML, middle", VmlBox("v-text-anchor:middle", "", 1), kMiddle},
      {"DrawingML, top", DrawingBox("<wps:bodyPr anchor=\"t\"/>", 1), 0},
      {"VML, top", VmlBox("v-text-anchor:top", "", 1), 0},
  };
  for (const auto& box : cases) {
    SCOPED_TRACE(box.name);
    const Drawn drawn = Draw(box.box);
    ASSERT_EQ(drawn.ink.size(), 1U);
    const double centre = drawn.ink.front().start + drawn.ink.front().length / 2.0;
    if (box.centre > 0) {
      EXPECT_NEAR(centre, box.centre, kTolerance);
    } else {
      EXPECT_LT(drawn.ink.front().start, kBoxTop + kInset + 4);
    }
  }
  // The bottom anchor puts the line's foot on the bottom inset.
  const Drawn bottom = Draw(DrawingBox("<wps:bodyPr anchor=\"b\"/>", 1));
  ASSERT_EQ(bottom.ink.size(), 1U);
  const ColourSpan& line = bottom.ink.front();
  EXPECT_GT(line.start, kMiddle);
  EXPECT_LE(line.start + line.length, kBoxBottom - kInset + 1);
}

}  // namespace
}  // namespace engine_test
