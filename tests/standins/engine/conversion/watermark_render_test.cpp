// A text watermark is drawn turned by its rotation and in its fill's opacity, so the page's text
// shows through it, as the rendered page shows.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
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

}  // namespace
}  // namespace engine_test
