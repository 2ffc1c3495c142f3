// Shapes without a picture are painted as their element states them: a solid fill and an
// outline in their colours, each below full opacity through a graphics state of /ca or /CA.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// The first page's graphics states ("/GS1 ca 0.5 CA 1.0"), then its fills and strokes with the
/// colour each paints in, the number of curves of its path when it has any ("c4 f(1 0 0)") and
/// the graphics states set before them, in order.
constexpr char kPaintScript[] =
    "page = pdf.pages[0]\n"
    "for name, state in sorted(page.Resources.get('/ExtGState', {}).items()):\n"
    "  print(name, 'ca', float(state.get('/ca', 1)), 'CA', float(state.get('/CA', 1)))\n"
    "shown, colours, curves = [], {}, 0\n"
    "for operands, op in pikepdf.parse_content_stream(page):\n"
    "  op = str(op)\n"
    "  if op in ('rg', 'RG'): colours[op] = ' '.join(str(float(v)) for v in operands)\n"
    "  elif op == 'gs': shown.append('gs')\n"
    "  elif op == 'c': curves += 1\n"
    "  elif op in ('f', 'S'):\n"
    "    if curves: shown.append('c%d' % curves)\n"
    "    shown.append(op + '(' + colours['rg' if op == 'f' else 'RG'] + ')')\n"
    "    curves = 0\n"
    "print(' '.join(shown))\n";

/// A floating DrawingML shape of a preset geometry with the given shape properties after it.
std::string DrawingShape(const std::string& properties, const std::string& preset = "rect") {
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>2743200</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"1828800\" cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"60\" name=\"Box\"/>"
         "<a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:spPr><a:prstGeom prst=\"" +
         preset + "\"><a:avLst/></a:prstGeom>" + properties +
         "</wps:spPr><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

/// A floating VML element (v:rect, v:oval, v:roundrect) with the given attributes and children.
std::string VmlShape(const std::string& attributes, const std::string& children,
                     const std::string& element = "rect") {
  return "<w:r><w:pict><v:" + element +
         " id=\"box\" style=\"position:absolute;margin-left:72pt;margin-top:216pt;"
         "width:144pt;height:72pt;z-index:2\" " +
         attributes + ">" + children + "</v:" + element + "></w:pict></w:r>";
}

std::string PaintOfFirstPage(const std::string& shape) {
  GapWatch watch;
  const std::string docx =
      build::DocxBuilder().Paragraph(build::RawInline(shape), "Text beside a shape.").Bytes();
  const Conversion conversion = Convert(docx, TaggedOptions());
  EXPECT_EQ(conversion.status, engine::kConvertSucceeded);
  if (conversion.status != engine::kConvertSucceeded) return {};
  const std::string path = SaveAndClose(conversion.document, "shape.pdf");
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  return Python(path, kPaintScript).output;
}

TEST(EngineShapePaint, FillsAndOutlinesTakeTheirColourAndOpacity) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  struct Case {
    const char* name;
    std::string shape;
    const char* paint;
  };
  const Case cases[] = {
      {"drawing, both translucent",
       DrawingShape(
           "<a:solidFill><a:srgbClr val=\"FF0000\"><a:alpha val=\"50000\"/></a:srgbClr></a:solidFill>"
           "<a:ln w=\"25400\"><a:solidFill><a:srgbClr val=\"0000FF\"><a:alpha val=\"40000\"/>"
           "</a:srgbClr></a:solidFill></a:ln>"),
       "/GS1 ca 0.5 CA 1.0\n/GS2 ca 1.0 CA 0.4\ngs f(1.0 0.0 0.0) gs S(0.0 0.0 1.0)\n"},
      {"drawing, opaque fill only",
       DrawingShape("<a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill><a:ln><a:noFill/></a:ln>"),
       "f(0.0 1.0 0.0)\n"},
      {"drawing, ellipse",
       DrawingShape("<a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill><a:ln><a:noFill/></a:ln>",
                    "ellipse"),
       "c4 f(0.0 1.0 0.0)\n"},
      {"drawing, invisible fill",
       DrawingShape("<a:solidFill><a:srgbClr val=\"00FF00\"><a:alpha val=\"0\"/></a:srgbClr></a:solidFill>"
                    "<a:ln><a:noFill/></a:ln>"),
       "\n"},
      // The document has no theme part, so its theme colours name nothing to paint.
      {"drawing, theme colour", DrawingShape("<a:solidFill><a:schemeClr val=\"accent1\"/></a:solidFill>"),
       "S(0.5 0.5 0.5)\n"},
      {"drawing, luminance halved",
       DrawingShape(
           "<a:solidFill><a:srgbClr val=\"FFFFFF\"><a:lumMod val=\"50000\"/></a:srgbClr></a:solidFill>"
           "<a:ln><a:noFill/></a:ln>"),
       "f(0.5 0.5 0.5)\n"},
      {"drawing, tinted and shaded",
       DrawingShape("<a:solidFill><a:srgbClr val=\"000000\"><a:tint val=\"40000\"/></a:srgbClr></a:solidFill>"
                    "<a:ln><a:solidFill><a:srgbClr val=\"FFFFFF\"><a:shade val=\"25000\"/></a:srgbClr>"
                    "</a:solidFill></a:ln>"),
       "f(0.6 0.6 0.6) S(0.25 0.25 0.25)\n"},
      {"drawing, preset colour outline",
       DrawingShape("<a:noFill/><a:ln><a:solidFill><a:prstClr val=\"black\"/></a:solidFill></a:ln>"),
       "S(0.0 0.0 0.0)\n"},
      {"vml, translucent fill", VmlShape("fillcolor=\"#00FF00\" stroked=\"f\"", "<v:fill opacity=\".25\"/>"),
       "/GS1 ca 0.25 CA 1.0\ngs f(0.0 1.0 0.0)\n"},
      {"vml, opacity in 16.16",
       VmlShape("fillcolor=\"#00FF00\" stroked=\"f\"", "<v:fill opacity=\"16384f\"/>"),
       "/GS1 ca 0.25 CA 1.0\ngs f(0.0 1.0 0.0)\n"},
      {"vml, rounded rectangle", VmlShape("fillcolor=\"#00FF00\" stroked=\"f\"", "", "roundrect"),
       "c4 f(0.0 1.0 0.0)\n"},
      {"vml, translucent outline",
       VmlShape("filled=\"f\" strokecolor=\"#FF0000\" strokeweight=\"2pt\"", "<v:stroke opacity=\"0.5\"/>"),
       "/GS1 ca 1.0 CA 0.5\ngs S(1.0 0.0 0.0)\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(PaintOfFirstPage(c.shape), c.paint) << c.name;
}

}  // namespace
}  // namespace engine_test
