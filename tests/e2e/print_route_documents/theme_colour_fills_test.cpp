// Shapes filled with a theme colour keep it on the print route, which takes every fill's
// transparency away before it prints: `vellumix convert` on both routes, each page rendered and
// its colour read at the centre of each shape.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/support/command_line_run.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
namespace ts = test_support;

constexpr char kThemeColours[] =
    "<a:dk1><a:srgbClr val=\"000000\"/></a:dk1><a:lt1><a:srgbClr val=\"FFFFFF\"/></a:lt1>"
    "<a:accent1><a:srgbClr val=\"0000FF\"/></a:accent1><a:accent2><a:srgbClr val=\"00C000\"/></a:accent2>";

/// Each shape is an inch wide and half an inch high, an inch from the page's left edge; the
/// first stands an inch from its top, each next one an inch lower. Rendered at 72 dots an inch.
constexpr int kShapeLeft = 72, kShapeWidth = 72, kShapeHeight = 36, kFirstShapeTop = 72, kShapeStep = 72;
constexpr int64_t kEmuPerPoint = 12700;

/// A floating rectangle without an outline, its shape properties' fill `fill` and its style
/// `style` (either may be empty), standing `index` steps down the page.
std::string Rectangle(int index, const std::string& fill, const std::string& style) {
  const std::string id = std::to_string(80 + index);
  const int64_t top = (kFirstShapeTop + index * kShapeStep) * kEmuPerPoint;
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"" + id +
         "\" allowOverlap=\"1\"><wp:positionH relativeFrom=\"page\"><wp:posOffset>" +
         std::to_string(kShapeLeft * kEmuPerPoint) +
         "</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"page\"><wp:posOffset>" +
         std::to_string(top) + "</wp:posOffset></wp:positionV><wp:extent cx=\"" +
         std::to_string(kShapeWidth * kEmuPerPoint) + "\" cy=\"" +
         std::to_string(kShapeHeight * kEmuPerPoint) + "\"/><wp:wrapNone/><wp:docPr id=\"" + id +
         "\" name=\"Rectangle " + id +
         "\"/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>" +
         fill + "<a:ln><a:noFill/></a:ln></wps:spPr>" + style +
         "<wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

/// A shape style whose fill reference names the theme's first fill style in `scheme`.
std::string StyleFilledWith(const std::string& scheme) {
  return "<wps:style><a:lnRef idx=\"0\"><a:schemeClr val=\"" + scheme +
         "\"/></a:lnRef><a:fillRef idx=\"1\">"
         "<a:schemeClr val=\"" +
         scheme + "\"/></a:fillRef><a:effectRef idx=\"0\"><a:schemeClr val=\"" + scheme +
         "\"/></a:effectRef><a:fontRef idx=\"minor\"><a:schemeClr val=\"lt1\"/></a:fontRef></wps:style>";
}

struct Rgb {
  int red = -1, green = -1, blue = -1;
};

/// Renders the first page of `pdf` at 72 dots an inch and reads the colour at (x, y).
Rgb ColourAt(const fs::path& pdf, int x, int y) {
  const fs::path image = pdf.string() + ".page";
  if (ts::RunShell("pdftoppm -r 72 -f 1 -l 1 -singlefile " + ts::Quoted(pdf.string()) + " " +
                   ts::Quoted(image.string()))
          .status != 0)
    return {};
  std::ifstream file(image.string() + ".ppm", std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  file >> magic >> width >> height >> maximum;
  file.get();
  const std::string pixels((std::istreambuf_iterator<char>(file)), {});
  fs::remove(image.string() + ".ppm");
  const size_t at = (static_cast<size_t>(y) * width + x) * 3;
  if (magic != "P6" || x >= width || y >= height || at + 2 >= pixels.size()) return {};
  return {static_cast<uint8_t>(pixels[at]), static_cast<uint8_t>(pixels[at + 1]),
          static_cast<uint8_t>(pixels[at + 2])};
}

std::string Described(const Rgb& colour) {
  std::ostringstream text;
  text << "(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
  return text.str();
}

bool Near(const Rgb& seen, const Rgb& wanted) {
  constexpr int kTolerance = 8;
  return std::abs(seen.red - wanted.red) <= kTolerance && std::abs(seen.green - wanted.green) <= kTolerance &&
         std::abs(seen.blue - wanted.blue) <= kTolerance;
}

TEST(PrintRouteThemeColours, AShapeFilledWithAThemeColourKeepsItOnBothRoutes) {
  const struct {
    const char* name;
    std::string fill;
    std::string style;
    Rgb wanted;
  } shapes[] = {
      {"its own fill in a theme colour",
       "<a:solidFill><a:schemeClr val=\"accent1\"/></a:solidFill>",
       "",
       {0, 0, 255}},
      {"a theme colour with a modifier",
       "<a:solidFill><a:schemeClr val=\"accent1\"><a:lumMod val=\"50000\"/></a:schemeClr></a:solidFill>",
       "",
       {0, 0, 128}},
      {"the fill its style refers to", "", StyleFilledWith("accent2"), {0, 192, 0}},
  };
  build::DocxBuilder builder;
  builder.ThemeColors(kThemeColours);
  std::string runs;
  for (int i = 0; i < static_cast<int>(std::size(shapes)); ++i)
    runs += Rectangle(i, shapes[i].fill, shapes[i].style);
  builder.Paragraph(build::RawInline(runs), "Three filled shapes.");

  const ts::ScratchFolder folder("vlmx-theme-fills");
  const fs::path source = folder / "fills.docx";
  ts::WriteFile(source, builder.Bytes());
  for (const std::string route : {"", "--route print"}) {
    SCOPED_TRACE(route.empty() ? "default route" : "print route");
    const fs::path pdf = folder / (route.empty() ? "default.pdf" : "print.pdf");
    const ts::RunResult run = ts::RunConvert(source, pdf, route);
    ASSERT_EQ(run.status, 0) << run.output;
    for (int i = 0; i < static_cast<int>(std::size(shapes)); ++i) {
      SCOPED_TRACE(shapes[i].name);
      const Rgb seen =
          ColourAt(pdf, kShapeLeft + kShapeWidth / 2, kFirstShapeTop + i * kShapeStep + kShapeHeight / 2);
      EXPECT_TRUE(Near(seen, shapes[i].wanted))
          << Described(seen) << " where " << Described(shapes[i].wanted) << " is wanted";
    }
  }
}

}  // namespace
