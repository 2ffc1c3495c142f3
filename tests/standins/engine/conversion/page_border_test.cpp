// A section's page borders stand at their space from the page's edge or outside the text margins,
// on the pages its display setting names, in front of the text or behind it; an art border, whose
// pictures this system does not have, is a solid line of the art's width in points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

constexpr int kProbeX = 300;
constexpr int kPixelSlack = 1;

/// The page borders of the last section: four `style` sides `eighths` wide and `space` points out.
std::string PageBorders(const std::string& attributes, const std::string& style = "single", int eighths = 32,
                        int space = 4) {
  std::string sides;
  for (const char* side : {"top", "left", "bottom", "right"}) {
    sides += std::string("<w:") + side + " w:val=\"" + style + "\" w:sz=\"" + std::to_string(eighths) +
             "\" w:space=\"" + std::to_string(space) + "\" w:color=\"FF0000\"/>";
  }
  return "<w:pgBorders " + attributes + ">" + sides + "</w:pgBorders>";
}

std::vector<ColourSpan> RedDown(const std::string& pdf) {
  std::vector<ColourSpan> red;
  for (const ColourSpan& span : ColourSpansDown(pdf, kProbeX)) {
    if (span.colour == 'r') red.push_back(span);
  }
  return red;
}

/// The second page of `pdf` alone, so that the probes, which read a first page, can see it.
std::string SecondPage(const std::string& pdf) {
  const std::string out = pdf + ".second.pdf";
  const CommandResult split = Run("qpdf '" + pdf + "' --pages . 2 -- '" + out + "'");
  EXPECT_EQ(split.status, 0) << split.output;
  return out;
}

TEST(EnginePageBorder, SidesStandAtTheirSpaceFromThePageOrTheText) {
  const struct {
    const char* name;
    std::string borders;
    int top, length;  // the top side's line down the page, points
  } cases[] = {
      {"from the page's edge", PageBorders("w:offsetFrom=\"page\"", "single", 32, 24), 24, 4},
      {"outside the text", PageBorders("w:offsetFrom=\"text\""), 72 - 4 - 4, 4},
      {"from the text when unsaid", PageBorders(""), 72 - 4 - 4, 4},
      {"an art border", PageBorders("w:offsetFrom=\"page\"", "apples", 10, 24), 24, 10},
      {"a compound border", PageBorders("w:offsetFrom=\"page\"", "double", 16, 24), 24, 2},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::string docx = build::DocxBuilder().Paragraph("Text").LastSection(test.borders).Bytes();
    const std::vector<ColourSpan> red = RedDown(ConvertTaggedToFile(docx, "page-border.pdf"));
    ASSERT_GE(red.size(), 2u);
    EXPECT_NEAR(red.front().start, test.top, kPixelSlack);
    EXPECT_NEAR(red.front().length, test.length, kPixelSlack);
    // The bottom side mirrors the top one.
    EXPECT_NEAR(red.back().start + red.back().length, 792 - test.top, kPixelSlack);
  }
}

TEST(EnginePageBorder, DisplayNamesThePagesThatShowThem) {
  const struct {
    const char* display;
    bool first, second;
  } cases[] = {{"allPages", true, true}, {"firstPage", true, false}, {"notFirstPage", false, true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.display);
    const std::string docx = build::DocxBuilder()
                                 .Paragraph("One")
                                 .RawBlock("<w:p><w:r><w:br w:type=\"page\"/><w:t>Two</w:t></w:r></w:p>")
                                 .LastSection(PageBorders("w:display=\"" + std::string(test.display) + "\""))
                                 .Bytes();
    const std::string pdf = ConvertTaggedToFile(docx, "page-border.pdf");
    EXPECT_EQ(!RedDown(pdf).empty(), test.first);
    EXPECT_EQ(!RedDown(SecondPage(pdf)).empty(), test.second);
  }
}

TEST(EnginePageBorder, TextIsDrawnOverBordersBehindIt) {
  // A green shaded paragraph reaches out over the left side, which lies 4 to 8 points left of
  // the text margin.
  for (const bool behind : {false, true}) {
    SCOPED_TRACE(behind ? "behind" : "in front");
    const std::string docx =
        build::DocxBuilder()
            .RawBlock(
                "<w:p><w:pPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"00FF00\"/><w:ind "
                "w:left=\"-720\"/></w:pPr><w:r><w:t>Text</w:t></w:r></w:p>")
            .LastSection(PageBorders(behind ? "w:zOrder=\"back\"" : "w:zOrder=\"front\""))
            .Bytes();
    const std::string across = ColoursAcross(ConvertTaggedToFile(docx, "page-border.pdf"), 80);
    EXPECT_EQ(across.find("grg") != std::string::npos, !behind) << across;
  }
}

}  // namespace
}  // namespace engine_test
