// A border is drawn in its style: a double or triple one as two or three lines as wide as the file's
// width with gaps as wide between them, a dashed or dotted one broken along its length. Paragraph
// and cell borders share the drawing, and a red border's colours are read off the rendered page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// Through the middle of the text column, right of the paragraph's short text.
constexpr int kProbeX = 300;
constexpr int kPixelSlack = 1;
// The first paragraph's top border lies along the page's top margin.
constexpr int kTopMargin = 72;

/// A red top border `style` of `eighths` eighths of a point, as XML.
std::string TopBorder(const std::string& style, int eighths) {
  return "<w:top w:val=\"" + style + "\" w:sz=\"" + std::to_string(eighths) +
         "\" w:space=\"0\" w:color=\"FF0000\"/>";
}

std::string BorderedParagraph(const std::string& top) {
  return "<w:p><w:pPr><w:pBdr>" + top + "</w:pBdr></w:pPr><w:r><w:t>Text</w:t></w:r></w:p>";
}

std::string BorderedCell(const std::string& top) {
  return "<w:tbl><w:tblPr><w:tblW w:w=\"8640\" w:type=\"dxa\"/></w:tblPr><w:tblGrid><w:gridCol "
         "w:w=\"8640\"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w=\"8640\" w:type=\"dxa\"/><w:tcBorders>" +
         top + "</w:tcBorders></w:tcPr><w:p><w:r><w:t>Text</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>";
}

std::vector<ColourSpan> RedOnly(const std::vector<ColourSpan>& spans) {
  std::vector<ColourSpan> red;
  for (const ColourSpan& span : spans) {
    if (span.colour == 'r') red.push_back(span);
  }
  return red;
}

std::vector<ColourSpan> RedDown(const std::string& block) {
  return RedOnly(ColourSpansDown(
      ConvertTaggedToFile(build::DocxBuilder().RawBlock(block).Bytes(), "border.pdf"), kProbeX));
}

TEST(EngineBorderPattern, CompoundLinesAreDrawnAcrossTheirWidth) {
  const struct {
    const char* name;
    std::string style;
    int eighths;
    size_t lines;
    int line;  // points of each line and each gap
  } cases[] = {
      {"single", "single", 24, 1, 3},
      {"double", "double", 24, 2, 3},
      {"triple", "triple", 16, 3, 2},
  };
  for (const auto& border : cases) {
    for (const bool inCell : {false, true}) {
      SCOPED_TRACE(std::string(border.name) + (inCell ? " in a cell" : " on a paragraph"));
      const std::string top = TopBorder(border.style, border.eighths);
      const std::vector<ColourSpan> red = RedDown(inCell ? BorderedCell(top) : BorderedParagraph(top));
      ASSERT_EQ(red.size(), border.lines);
      EXPECT_NEAR(red[0].start, kTopMargin, kPixelSlack);
      for (size_t i = 0; i < red.size(); ++i) {
        EXPECT_NEAR(red[i].length, border.line, kPixelSlack);
        if (i > 0) {
          EXPECT_NEAR(red[i].start - red[i - 1].start, 2 * border.line, kPixelSlack);
        }
      }
    }
  }
}

TEST(EngineBorderPattern, DashedAndDottedLinesAreBrokenAlongTheirLength) {
  const struct {
    const char* style;
    size_t fewestPieces;  // along the 6.5-inch line
  } cases[] = {{"single", 1}, {"dashed", 40}, {"dashSmallGap", 40}, {"dotted", 100}};
  for (const auto& border : cases) {
    SCOPED_TRACE(border.style);
    const std::string docx =
        build::DocxBuilder().RawBlock(BorderedParagraph(TopBorder(border.style, 16))).Bytes();
    const std::vector<ColourSpan> across =
        RedOnly(ColourSpansAcross(ConvertTaggedToFile(docx, "border.pdf"), kTopMargin + 1));
    if (border.fewestPieces == 1) {
      EXPECT_EQ(across.size(), 1u);
    } else {
      EXPECT_GE(across.size(), border.fewestPieces);
    }
  }
}

}  // namespace
}  // namespace engine_test
