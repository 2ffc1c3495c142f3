// Each floating shape is drawn as itself, though files repeat shape ids (a header's and the
// body's, pasted copies) and VML shapes carry none: a red square beside a blue one stays red and
// blue.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

constexpr int kShapeSize = 72;
constexpr int kRedLeft = 100;
constexpr int kBlueLeft = 300;
constexpr int kShapeTop = 200;
constexpr int kEmuPerPoint = 12700;

std::string Emu(int points) { return std::to_string(points * kEmuPerPoint); }

/// A DrawingML square on the page with the file's id `id`.
std::string DrawingSquare(int left, const char* fill, int id) {
  return "<w:r><w:drawing><wp:anchor distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" "
         "relativeHeight=\"2\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\">"
         "<wp:simplePos x=\"0\" y=\"0\"/><wp:positionH relativeFrom=\"page\"><wp:posOffset>" +
         Emu(left) + "</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"page\"><wp:posOffset>" +
         Emu(kShapeTop) + "</wp:posOffset></wp:positionV><wp:extent cx=\"" + Emu(kShapeSize) + "\" cy=\"" +
         Emu(kShapeSize) + "\"/><wp:wrapNone/><wp:docPr id=\"" + std::to_string(id) +
         "\" name=\"Square\"/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:spPr>"
         "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"" +
         fill +
         "\"/></a:solidFill><a:ln><a:noFill/></a:ln></wps:spPr><wps:bodyPr/></wps:wsp></a:graphicData>"
         "</a:graphic></wp:anchor></w:drawing></w:r>";
}

/// The same square in VML, which names no number for it.
std::string VmlSquare(int left, const char* fill) {
  return "<w:r><w:pict><v:rect style=\"position:absolute;mso-position-horizontal-relative:page;"
         "mso-position-vertical-relative:page;margin-left:" +
         std::to_string(left) + "pt;margin-top:" + std::to_string(kShapeTop) +
         "pt;width:" + std::to_string(kShapeSize) + "pt;height:" + std::to_string(kShapeSize) +
         "pt;z-index:1\" fillcolor=\"#" + fill + "\" stroked=\"f\"/></w:pict></w:r>";
}

TEST(EngineShapeIdentity, ShapesThatShareAnIdOrHaveNoneAreEachDrawnAsThemselves) {
  const struct {
    const char* name;
    std::string red, blue;
  } cases[] = {
      {"DrawingML squares with one id", DrawingSquare(kRedLeft, "FF0000", 1),
       DrawingSquare(kBlueLeft, "0000FF", 1)},
      {"VML squares", VmlSquare(kRedLeft, "FF0000"), VmlSquare(kBlueLeft, "0000FF")},
  };
  for (const auto& pair : cases) {
    SCOPED_TRACE(pair.name);
    const std::string docx =
        build::DocxBuilder()
            .RawBlock("<w:p>" + pair.red + pair.blue + "<w:r><w:t>Anchor</w:t></w:r></w:p>")
            .Bytes();
    EXPECT_EQ(ColoursAcross(ConvertTaggedToFile(docx, "shape-identity.pdf"), kShapeTop + kShapeSize / 2),
              "wrwbw");
  }
}

}  // namespace
}  // namespace engine_test
