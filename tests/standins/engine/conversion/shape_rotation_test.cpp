// A floating shape turned by its drawing (DrawingML's `rot`, VML's `rotation` style) is drawn
// turned about its centre, as the rendered page shows.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// A red bar 20 points wide and 200 high, its centre at (210, 300) points from the page's top
/// left corner, turned by `rot` (60000ths of a degree).
std::string DrawingBar(const std::string& rot) {
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>2540000</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>2540000</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"254000\" cy=\"2540000\"/><wp:wrapNone/><wp:docPr id=\"80\" name=\"Bar\"/>"
         "<a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:spPr><a:xfrm rot=\"" +
         rot +
         "\"><a:off x=\"0\" y=\"0\"/><a:ext cx=\"254000\" cy=\"2540000\"/></a:xfrm>"
         "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr "
         "val=\"FF0000\"/></a:solidFill>"
         "</wps:spPr><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

/// The same bar as the one member of a group whose child space is the group's own frame.
std::string GroupedBar(const std::string& rot) {
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>2540000</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>2540000</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"254000\" cy=\"2540000\"/><wp:wrapNone/><wp:docPr id=\"81\" name=\"Bars\"/>"
         "<a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\">"
         "<wpg:wgp><wpg:cNvGrpSpPr/><wpg:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"254000\" "
         "cy=\"2540000\"/><a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"254000\" cy=\"2540000\"/></a:xfrm>"
         "</wpg:grpSpPr><wps:wsp><wps:cNvSpPr/><wps:spPr><a:xfrm rot=\"" +
         rot +
         "\"><a:off x=\"0\" y=\"0\"/><a:ext cx=\"254000\" cy=\"2540000\"/></a:xfrm>"
         "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"FF0000\"/>"
         "</a:solidFill></wps:spPr><wps:bodyPr/></wps:wsp></wpg:wgp></a:graphicData></a:graphic></wp:anchor>"
         "</w:drawing></w:r>";
}

/// The same bar as a VML rectangle with a rotation style.
std::string VmlBar(const std::string& rotation) {
  return "<w:r><w:pict><v:rect id=\"bar\" fillcolor=\"red\" stroked=\"f\" "
         "style=\"position:absolute;margin-left:200pt;margin-top:200pt;mso-position-horizontal-relative:page;"
         "mso-position-vertical-relative:page;width:20pt;height:200pt;z-index:2;rotation:" +
         rotation + "\"/></w:pict></w:r>";
}

/// Whether the pixels around two points of the first page (rendered at 72 dpi) are red: one
/// inside the bar standing, one inside it lying.
constexpr char kRedAt[] =
    "import subprocess\n"
    "def red(x, y):\n"
    "  ppm = subprocess.run(['pdftoppm', '-r', '72', '-f', '1', '-l', '1', '-x', str(x - 2), '-y', str(y - "
    "2),\n"
    "                        '-W', '4', '-H', '4', path], capture_output=True, check=True).stdout\n"
    "  pixels = ppm.split(b'\\n255\\n', 1)[1]\n"
    "  return all(pixels[i] > 200 and pixels[i + 1] < 60 and pixels[i + 2] < 60 for i in range(0, "
    "len(pixels), 3))\n"
    "print('standing' if red(210, 220) else '-', 'lying' if red(290, 300) else '-')\n";

std::string BarSeen(const std::string& bar) {
  const std::string docx =
      build::DocxBuilder().Paragraph(build::RawInline(bar), "Text beside a bar.").Bytes();
  const std::string path = ConvertTaggedToFile(docx, "turned-bar.pdf");
  if (path.empty()) return {};
  return Python(path, std::string("path = '") + path + "'\n" + kRedAt).output;
}

TEST(EngineShapeRotation, AShapeIsDrawnTurnedAboutItsCentre) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const struct {
    const char* markup;
    std::string bar;
    const char* seen;
  } cases[] = {
      {"DrawingML, not turned", DrawingBar("0"), "standing -\n"},
      {"DrawingML, a quarter turn", DrawingBar("5400000"), "- lying\n"},
      {"DrawingML, a group's member not turned", GroupedBar("0"), "standing -\n"},
      {"DrawingML, a group's member turned a quarter", GroupedBar("5400000"), "- lying\n"},
      {"VML, not turned", VmlBar("0"), "standing -\n"},
      {"VML, a quarter turn", VmlBar("90"), "- lying\n"},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.markup);
    EXPECT_EQ(BarSeen(shape.bar), shape.seen);
  }
}

}  // namespace
}  // namespace engine_test
