// A text watermark is drawn turned by its rotation and in its fill's opacity, so the page's text
// shows through it, as the rendered page shows; one in a header, as Word writes it after a shape
// type, is turned as well.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// Three full blocks in red, in a frame of 216 by 72 points centred at (180, 252) on the page.
std::string Watermark(const std::string& rotation, const std::string& fill) {
  return "<w:r><w:pict><v:shape id=\"PowerPlusWaterMarkObject1\" fillcolor=\"red\" stroked=\"f\" "
         "style=\"position:absolute;margin-left:72pt;margin-top:216pt;mso-position-horizontal-relative:page;"
         "mso-position-vertical-relative:page;width:216pt;height:72pt;z-index:-1;rotation:" +
         rotation + "\">" + fill +
         "<v:textpath style=\"font-family:&quot;DejaVu Sans&quot;\" string=\"\u2588\u2588\u2588\"/>"
         "</v:shape></w:pict></w:r>";
}

/// What shows 50 points left of the watermark's centre and 50 points above it: "red", "pink"
/// (red at half strength over white), "white" or "other".
constexpr char kSeen[] =
    "import subprocess\n"
    "ppm = subprocess.run(['pdftoppm', '-r', '72', '-f', '1', '-l', '1', path], capture_output=True,\n"
    "                     check=True).stdout\n"
    "header, pixels = ppm.split(b'\\n255\\n', 1)\n"
    "width = int(header.split()[1])\n"
    "def seen(x, y):\n"
    "  r, g, b = pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]\n"
    "  if min(r, g, b) > 230: return 'white'\n"
    "  if r > 200 and g < 60 and b < 60: return 'red'\n"
    "  if r > 200 and 90 < g < 170 and 90 < b < 170: return 'pink'\n"
    "  return 'other'\n"
    "print(seen(130, 252), seen(180, 202))\n";

std::string WatermarkSeen(const std::string& watermark) {
  const std::string docx = build::DocxBuilder().Paragraph(build::RawInline(watermark), "Body text.").Bytes();
  const std::string path = ConvertTaggedToFile(docx, "watermark-render.pdf");
  if (path.empty()) return {};
  return Python(path, "path = '" + path + "'\n" + kSeen).output;
}

TEST(EngineWatermark, ATextWatermarkIsDrawnTurnedAndInItsOpacity) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const struct {
    const char* name;
    std::string watermark;
    const char* seen;
  } cases[] = {
      {"opaque, level", Watermark("0", ""), "red white\n"},
      {"half transparent, level", Watermark("0", "<v:fill opacity=\".5\"/>"), "pink white\n"},
      {"half transparent, a quarter turn", Watermark("90", "<v:fill opacity=\".5\"/>"), "white pink\n"},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    EXPECT_EQ(WatermarkSeen(shape.watermark), shape.seen);
  }
}

constexpr char kHeaderSlot[] = "HEADERSLOT";

/// A header watermark as Word writes it: a shape type whose own text path states nothing, then
/// the shape of six red full blocks in a frame of 288 by 48 points centred at (180, 252).
std::string HeaderWatermark(const std::string& rotation) {
  return "<w:r><w:pict><v:shapetype id=\"_x0000_t136\" coordsize=\"21600,21600\" o:spt=\"136\" "
         "adj=\"10800\" path=\"m@7,l@8,m@5,21600l@6,21600e\"><v:path textpathok=\"t\" "
         "o:connecttype=\"custom\"/>"
         "<v:textpath on=\"t\" fitshape=\"t\"/></v:shapetype>"
         "<v:shape id=\"PowerPlusWaterMarkObject2\" type=\"#_x0000_t136\" fillcolor=\"red\" stroked=\"f\" "
         "style=\"position:absolute;margin-left:36pt;margin-top:228pt;mso-position-horizontal-relative:page;"
         "mso-position-vertical-relative:page;width:288pt;height:48pt;z-index:-1;rotation:" +
         rotation +
         "\"><v:textpath style=\"font-family:&quot;DejaVu Sans&quot;;font-size:1pt\" "
         "string=\"\u2588\u2588\u2588\u2588\u2588\u2588\"/></v:shape></w:pict></w:r>";
}

/// What is drawn in a square of 200 points about the watermark's centre, five cells each way.
std::string HeaderWatermarkSeen(const std::string& rotation) {
  std::string docx = build::DocxBuilder().Header(kHeaderSlot).Paragraph("Body text.").Bytes();
  docx = PatchPart(docx, "word/header1.xml",
                   std::string("<w:r><w:t xml:space=\"preserve\">") + kHeaderSlot + "</w:t></w:r>",
                   HeaderWatermark(rotation));
  return ColourGrid(ConvertTaggedToFile(docx, "header-watermark.pdf"), {80, 152, 200, 200, 5, 5});
}

TEST(EngineWatermark, AHeaderWatermarkRunsAlongItsTurnedFrame) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // The shape type fits the text to the shape: the band of blocks is 41 points thick and runs the
  // frame's 288 points, corner cells included once turned. Level it fills the middle row; turned
  // by 315 degrees clockwise it rises from lower left to upper right, by 45 it falls.
  const struct {
    const char* rotation;
    const char* seen;
  } cases[] = {
      {"0", "wwwww\nwwwww\nrrrrr\nwwwww\nwwwww\n"},
      {"315", "wwwwr\nwwwrw\nwwrww\nwrwww\nrwwww\n"},
      {"45", "rwwww\nwrwww\nwwrww\nwwwrw\nwwwwr\n"},
  };
  for (const auto& watermark : cases) {
    SCOPED_TRACE(watermark.rotation);
    EXPECT_EQ(HeaderWatermarkSeen(watermark.rotation), watermark.seen);
  }
}

/// Two red full blocks on a text path that states `fitShape`, in a frame of 216 by 72 points
/// whose middle is 252 points down the page.
std::string FittedTextPath(const std::string& fitShape) {
  return "<w:r><w:pict><v:shape id=\"WordArt1\" fillcolor=\"red\" stroked=\"f\" "
         "style=\"position:absolute;margin-left:72pt;margin-top:216pt;mso-position-horizontal-relative:page;"
         "mso-position-vertical-relative:page;width:216pt;height:72pt;z-index:-1\">"
         "<v:textpath style=\"font-family:&quot;DejaVu Sans&quot;\" fitshape=\"" +
         fitShape + "\" string=\"\u2588\u2588\"/></v:shape></w:pict></w:r>";
}

TEST(EngineWatermark, ATextPathThatFitsItsShapeIsStretchedToTheFrame) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  constexpr int kFrameMiddle = 252;
  constexpr int kFrameWidth = 216;
  // The red seen across the frame's middle: the stretched text fills it, the other keeps its
  // proportions and fills its height only.
  const auto redAcross = [&](const std::string& fitShape) {
    const std::string docx =
        build::DocxBuilder().Paragraph(build::RawInline(FittedTextPath(fitShape)), "Body text.").Bytes();
    int red = 0;
    for (const ColourSpan& span :
         ColourSpansAcross(ConvertTaggedToFile(docx, "fitted-path.pdf"), kFrameMiddle))
      red += span.colour == 'r' ? span.length : 0;
    return red;
  };
  EXPECT_NEAR(redAcross("t"), kFrameWidth, 3);
  EXPECT_LT(redAcross("f"), kFrameWidth * 2 / 3);
}

}  // namespace
}  // namespace engine_test
