// A floating shape stands where its position puts it in the area it is measured from: at a
// percentage of the page or of the margins, and in the strip of one margin. Word writes a
// percentage inside mc:AlternateContent, with a length in the fallback for readers that do not
// know percentages; the fallback here is deliberately elsewhere, so that a shape drawn at it, or
// at the column's corner, fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// A red rectangle 72 points square; Letter paper with 1-inch margins.
constexpr int kShapeSize = 72;
constexpr int kPageWidth = 612;
constexpr int kPageHeight = 792;
constexpr int kMargin = 72;
constexpr int kEmuPerPoint = 12700;
// Where the fallback would put the shape: the page's top left corner.
constexpr int kFallbackOffset = 0;
constexpr int kProbeInside = kShapeSize / 2;
constexpr int kPixelSlack = 2;

std::string Emu(int points) { return std::to_string(points * kEmuPerPoint); }

/// One axis of the anchor: a share in thousandths of a percent for readers that know wp14, a
/// length for those that do not.
std::string RelativeAxis(const char* axis, const char* from, int thousandthsOfAPercent) {
  const std::string element = std::string("wp:position") + axis;
  return "<mc:AlternateContent><mc:Choice Requires=\"wp14\"><" + element + " relativeFrom=\"" + from +
         "\"><wp14:pctPos" + axis + "Offset>" + std::to_string(thousandthsOfAPercent) + "</wp14:pctPos" +
         axis + "Offset></" + element + "></mc:Choice><mc:Fallback><" + element + " relativeFrom=\"page\">" +
         "<wp:posOffset>" + Emu(kFallbackOffset) + "</wp:posOffset></" + element +
         "></mc:Fallback></mc:AlternateContent>";
}

/// One axis of the anchor as a length from the start of the area `from`.
std::string OffsetAxis(const char* axis, const char* from, int points) {
  const std::string element = std::string("wp:position") + axis;
  return "<" + element + " relativeFrom=\"" + from + "\"><wp:posOffset>" + Emu(points) + "</wp:posOffset></" +
         element + ">";
}

std::string RedSquare(const std::string& horizontal, const std::string& vertical) {
  return "<w:p><w:r><w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" "
         "relativeHeight=\"2\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\">"
         "<wp:simplePos x=\"0\" y=\"0\"/>" +
         horizontal + vertical + "<wp:extent cx=\"" + Emu(kShapeSize) + "\" cy=\"" + Emu(kShapeSize) +
         "\"/><wp:wrapNone/><wp:docPr id=\"71\" name=\"Square\"/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:spPr>"
         "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"FF0000\"/>"
         "</a:solidFill><a:ln><a:noFill/></a:ln></wps:spPr><wps:bodyPr/></wps:wsp></a:graphicData>"
         "</a:graphic></wp:anchor></w:drawing></w:r><w:r><w:t>Anchor</w:t></w:r></w:p>";
}

/// The same square in VML, its percentages counting tenths of a percent beside a zero margin.
std::string VmlRedSquare(const std::string& relative) {
  return "<w:p><w:r><w:pict><v:rect id=\"square\" "
         "style=\"position:absolute;margin-left:0;margin-top:0;width:" +
         std::to_string(kShapeSize) + "pt;height:" + std::to_string(kShapeSize) + "pt;z-index:1;" + relative +
         "\" fillcolor=\"#FF0000\" stroked=\"f\"/></w:pict></w:r><w:r><w:t>Anchor</w:t></w:r></w:p>";
}

ColourSpan RedSpan(const std::vector<ColourSpan>& spans) {
  for (const ColourSpan& span : spans) {
    if (span.colour == 'r') return span;
  }
  return {};
}

struct Placed {
  const char* name;
  std::string block;
  int left, top;
};

void ExpectPlaced(const std::vector<Placed>& cases) {
  for (const Placed& placed : cases) {
    SCOPED_TRACE(placed.name);
    const std::string docx = build::DocxBuilder().RawBlock(placed.block).Bytes();
    const std::string path = ConvertTaggedToFile(docx, "relative-position.pdf");
    const ColourSpan across = RedSpan(ColourSpansAcross(path, placed.top + kProbeInside));
    const ColourSpan down = RedSpan(ColourSpansDown(path, placed.left + kProbeInside));
    EXPECT_NEAR(across.start, placed.left, kPixelSlack);
    EXPECT_NEAR(across.length, kShapeSize, kPixelSlack);
    EXPECT_NEAR(down.start, placed.top, kPixelSlack);
    EXPECT_NEAR(down.length, kShapeSize, kPixelSlack);
  }
}

TEST(EngineRelativePosition, AShapeStandsAtTheShareOfItsReferenceArea) {
  ExpectPlaced({
      {"shares of the page", RedSquare(RelativeAxis("H", "page", 50000), RelativeAxis("V", "page", 25000)),
       kPageWidth / 2, kPageHeight / 4},
      {"shares of the margins",
       RedSquare(RelativeAxis("H", "margin", 50000), RelativeAxis("V", "margin", 50000)),
       kMargin + (kPageWidth - 2 * kMargin) / 2, kMargin + (kPageHeight - 2 * kMargin) / 2},
      {"a share beside a plain offset",
       RedSquare(OffsetAxis("H", "page", 144), RelativeAxis("V", "page", 60000)), 144, kPageHeight * 3 / 5},
      {"VML shares of the page",
       VmlRedSquare("mso-left-percent:500;mso-top-percent:250;mso-position-horizontal-relative:page;"
                    "mso-position-vertical-relative:page"),
       kPageWidth / 2, kPageHeight / 4},
  });
}

TEST(EngineRelativePosition, AShapeStandsInTheMarginStripItIsMeasuredFrom) {
  ExpectPlaced({
      {"the right and bottom margins",
       RedSquare(OffsetAxis("H", "rightMargin", 0), OffsetAxis("V", "bottomMargin", 0)), kPageWidth - kMargin,
       kPageHeight - kMargin},
      {"the left and top margins",
       RedSquare(RelativeAxis("H", "leftMargin", 25000), OffsetAxis("V", "topMargin", 18)), kMargin / 4, 18},
      {"VML's right margin area",
       VmlRedSquare("margin-top:18pt;mso-position-horizontal-relative:right-margin-area;"
                    "mso-position-vertical-relative:page"),
       kPageWidth - kMargin, 18},
  });
}

}  // namespace
}  // namespace engine_test
