// A border is drawn in its style: a double or triple one as two or three lines as wide as the file's
// width with gaps as wide between them, a compound one as thin and thick lines, a dashed, dotted or
// waved one broken along its length, a three-dimensional one lit and shaded, and a shadow beyond
// the box. Paragraph and cell borders share the drawing; the colours are read off the rendered page.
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
  // Lines from the outer edge inwards: the thick line of a compound style is the file's width,
  // its thin line a quarter of that, its gap as wide as the thin line, half or all the thick one.
  struct Line {
    int offset;  // points below the outer edge
    int length;
  };
  const struct {
    std::string style;
    int eighths;
    std::vector<Line> lines;
  } cases[] = {
      {"single", 24, {{0, 3}}},
      {"double", 24, {{0, 3}, {6, 3}}},
      {"triple", 16, {{0, 2}, {4, 2}, {8, 2}}},
      {"thinThickSmallGap", 64, {{0, 2}, {4, 8}}},
      {"thickThinMediumGap", 64, {{0, 8}, {12, 2}}},
      {"thinThickLargeGap", 64, {{0, 2}, {10, 8}}},
      {"thinThickThinSmallGap", 64, {{0, 2}, {4, 8}, {14, 2}}},
  };
  for (const auto& border : cases) {
    for (const bool inCell : {false, true}) {
      SCOPED_TRACE(border.style + (inCell ? " in a cell" : " on a paragraph"));
      const std::string top = TopBorder(border.style, border.eighths);
      const std::vector<ColourSpan> red = RedDown(inCell ? BorderedCell(top) : BorderedParagraph(top));
      ASSERT_EQ(red.size(), border.lines.size());
      for (size_t i = 0; i < red.size(); ++i) {
        EXPECT_NEAR(red[i].start, kTopMargin + border.lines[i].offset, kPixelSlack);
        EXPECT_NEAR(red[i].length, border.lines[i].length, kPixelSlack);
      }
    }
  }
}

TEST(EngineBorderPattern, BrokenLinesRepeatTheirPiecesAlongTheirLength) {
  // 2-point lines: dashes of 6 points, dots of 2, gaps of 2; probed 1 point below the top.
  const struct {
    const char* style;
    int eighths;
    size_t fewestPieces;            // along the 6.5-inch line
    std::vector<int> firstLengths;  // the first pieces met from the line's start
  } cases[] = {
      {"single", 16, 1, {}},
      {"dashed", 16, 40, {6, 6}},
      {"dashSmallGap", 16, 40, {6, 6}},
      {"dotted", 16, 100, {2, 2}},
      {"dotDash", 16, 50, {6, 2, 6, 2}},
      {"dotDotDash", 16, 60, {6, 2, 2, 6, 2, 2}},
      // Slanted strokes of 3 points with as much between them; a wave that swings every 12 points.
      {"dashDotStroked", 48, 60, {}},
      {"wave", 16, 30, {}},
  };
  for (const auto& border : cases) {
    SCOPED_TRACE(border.style);
    const std::string docx =
        build::DocxBuilder().RawBlock(BorderedParagraph(TopBorder(border.style, border.eighths))).Bytes();
    const std::vector<ColourSpan> across =
        RedOnly(ColourSpansAcross(ConvertTaggedToFile(docx, "border.pdf"), kTopMargin + 1));
    if (border.fewestPieces == 1) {
      EXPECT_EQ(across.size(), 1u);
    } else {
      EXPECT_GE(across.size(), border.fewestPieces);
    }
    ASSERT_GE(across.size(), border.firstLengths.size());
    for (size_t i = 0; i < border.firstLengths.size(); ++i)
      EXPECT_NEAR(across[i].length, border.firstLengths[i], kPixelSlack) << "piece " << i;
  }
}

/// The grey (lit) and black (shaded) runs of at least two points down the probe line.
std::string LitAndShadedDown(const std::string& pdf) {
  std::string runs;
  for (const ColourSpan& span : GreySpansDown(pdf, kProbeX)) {
    if (span.length >= 2) runs += span.colour;
  }
  return runs;
}

TEST(EngineBorderPattern, ThreeDimensionalLinesAreLitFromAboveTheStart) {
  // Black lines: a lit half is mid grey, a shaded one black. Down the page the top border comes
  // first, then the bottom one; each is read from the top down.
  const struct {
    const char* style;
    const char* runs;  // a grey, k black
  } cases[] = {
      {"threeDEmboss", "akak"},  // a ridge: lit outside on the top, lit inside on the bottom
      {"threeDEngrave", "kaka"},
      {"inset", "ka"},  // a sunk box: shaded top, lit bottom
      {"outset", "ak"},
  };
  for (const auto& border : cases) {
    SCOPED_TRACE(border.style);
    const std::string side =
        std::string("w:val=\"") + border.style + "\" w:sz=\"48\" w:space=\"0\" w:color=\"000000\"/>";
    const std::string docx = build::DocxBuilder()
                                 .RawBlock("<w:p><w:pPr><w:pBdr><w:top " + side + "<w:bottom " + side +
                                           "</w:pBdr></w:pPr><w:r><w:t>Text</w:t></w:r></w:p>")
                                 .Bytes();
    EXPECT_EQ(LitAndShadedDown(ConvertTaggedToFile(docx, "border.pdf")), border.runs);
  }
}

TEST(EngineBorderPattern, ShadowRepeatsTheBottomAndRightSidesBeyondTheBox) {
  for (const bool shadow : {false, true}) {
    SCOPED_TRACE(shadow ? "with a shadow" : "without");
    const std::string side = std::string("w:val=\"single\" w:sz=\"16\" w:space=\"0\" w:color=\"FF0000\"") +
                             (shadow ? " w:shadow=\"1\"/>" : "/>");
    const std::string docx =
        build::DocxBuilder()
            .RawBlock("<w:p><w:pPr><w:pBdr><w:top " + side + "<w:left " + side + "<w:bottom " + side +
                      "<w:right " + side + "</w:pBdr></w:pPr><w:r><w:t>Text</w:t></w:r></w:p>")
            .Bytes();
    const std::string pdf = ConvertTaggedToFile(docx, "border.pdf");
    const std::vector<ColourSpan> down = RedOnly(ColourSpansDown(pdf, kProbeX));
    ASSERT_EQ(down.size(), 2u);
    const int expected = shadow ? 4 : 2;
    EXPECT_NEAR(down[0].length, 2, kPixelSlack);  // the top casts none
    EXPECT_NEAR(down[1].length, expected, kPixelSlack);
    const std::vector<ColourSpan> across = RedOnly(ColourSpansAcross(pdf, down[0].start + 6));
    ASSERT_EQ(across.size(), 2u);
    EXPECT_NEAR(across[0].length, 2, kPixelSlack);
    EXPECT_NEAR(across[1].length, expected, kPixelSlack);
  }
}

}  // namespace
}  // namespace engine_test
