// A floating object placed and sized as a share of the page (DrawingML's wp14 percentages, VML's
// mso-...-percent) stands where that share puts it, not where its fallback lengths would.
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

/// A quarter of the letter page's 612 points across and half of its 792 down; half its width
/// and a tenth of its height. The fallback lengths put the object at (36, 72), 72 points square.
constexpr int kLeft = 153, kTop = 396, kWidth = 306, kHeight = 79;

/// A red DrawingML rectangle whose position and size are shares of the page, each position
/// inside the mc:AlternateContent that Word writes for a reader without wp14.
std::string DrawingShape() {
  const auto position = [](const char* axis, const char* percent, const char* fallback) {
    return std::string("<mc:AlternateContent><mc:Choice Requires=\"wp14\"><wp:position") + axis +
           " relativeFrom=\"page\"><wp14:pctPos" + axis + "Offset>" + percent + "</wp14:pctPos" + axis +
           "Offset></wp:position" + axis + "></mc:Choice><mc:Fallback><wp:position" + axis +
           " relativeFrom=\"page\"><wp:posOffset>" + fallback + "</wp:posOffset></wp:position" + axis +
           "></mc:Fallback></mc:AlternateContent>";
  };
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">" +
         position("H", "25000", "457200") + position("V", "50000", "914400") +
         "<wp:extent cx=\"914400\" cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"80\" name=\"Share\"/>"
         "<a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr "
         "val=\"FF0000\"/></a:solidFill></wps:spPr><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic>"
         "<wp14:sizeRelH relativeFrom=\"page\"><wp14:pctWidth>50000</wp14:pctWidth></wp14:sizeRelH>"
         "<wp14:sizeRelV relativeFrom=\"page\"><wp14:pctHeight>10000</wp14:pctHeight></wp14:sizeRelV>"
         "</wp:anchor></w:drawing></w:r>";
}

/// The same in VML, whose percentages are in tenths.
std::string VmlShape() {
  return "<w:r><w:pict><v:rect id=\"share\" style=\"position:absolute;margin-left:36pt;margin-top:72pt;"
         "width:72pt;height:72pt;z-index:2;mso-left-percent:250;mso-top-percent:500;"
         "mso-position-horizontal-relative:page;mso-position-vertical-relative:page;"
         "mso-width-percent:500;mso-height-percent:100;mso-width-relative:page;mso-height-relative:page\" "
         "fillcolor=\"red\" stroked=\"f\"/></w:pict></w:r>";
}

/// The one red run along a walk, or an empty span when there is not exactly one.
ColourSpan RedSpan(const std::vector<ColourSpan>& spans) {
  ColourSpan red{'w', 0, 0};
  int found = 0;
  for (const ColourSpan& span : spans) {
    if (span.colour != 'r') continue;
    red = span;
    ++found;
  }
  return found == 1 ? red : ColourSpan{'w', 0, 0};
}

TEST(EngineRelativePlacement, AShareOfThePagePlacesAndSizesTheObject) {
  const struct {
    const char* name;
    std::string shape;
  } cases[] = {{"DrawingML", DrawingShape()}, {"VML", VmlShape()}};
  for (const auto& object : cases) {
    SCOPED_TRACE(object.name);
    GapWatch watch;
    const std::string docx =
        build::DocxBuilder().Paragraph(build::RawInline(object.shape), "Text with a shape.").Bytes();
    const std::string path = ConvertTaggedToFile(docx, "relative-placement.pdf");
    EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
    const ColourSpan across = RedSpan(ColourSpansAcross(path, kTop + kHeight / 2));
    EXPECT_NEAR(across.start, kLeft, 1);
    EXPECT_NEAR(across.length, kWidth, 2);
    const ColourSpan down = RedSpan(ColourSpansDown(path, kLeft + kWidth / 2));
    EXPECT_NEAR(down.start, kTop, 1);
    EXPECT_NEAR(down.length, kHeight, 2);
  }
}

}  // namespace
}  // namespace engine_test
