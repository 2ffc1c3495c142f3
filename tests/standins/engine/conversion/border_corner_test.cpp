// Where two sides of a border meet, each is cut on the diagonal from the box's outer corner, so
// that the outer and inner lines of two double sides join as two nested corners without crossing.
// Paragraph boxes, cells and page borders share the join; the corner is read off the rendered page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// Double red sides of 4-point lines: 12 points across, a 4-point gap between the lines.
constexpr char kDoubleSide[] = "w:val=\"double\" w:sz=\"32\" w:space=\"0\" w:color=\"FF0000\"/>";
constexpr double kSideWidth = 12;
// The corner's 4-point squares: the outer lines turn the corner round the gap, the inner line
// turns it inside, and the gaps of the two sides meet on the diagonal.
constexpr char kMitredCorner[] =
    "rrr\n"
    "rww\n"
    "rwr\n";
constexpr int kProbeX = 300;

std::string FourSides() {
  std::string sides;
  for (const char* side : {"top", "left", "bottom", "right"})
    sides += std::string("<w:") + side + " " + kDoubleSide;
  return sides;
}

std::string TopLeftCorner(const std::string& pdf, double left, double top) {
  return ColourGrid(pdf, GridBox{left, top, kSideWidth, kSideWidth, 3, 3});
}

/// Where the first red run down the page at the probe starts, and the first red run across the
/// page just below the top side's width.
struct Corner {
  int left = 0, top = 0;
};
Corner FindTopLeft(const std::string& pdf) {
  Corner corner;
  for (const ColourSpan& span : ColourSpansDown(pdf, kProbeX)) {
    if (span.colour != 'r') continue;
    corner.top = span.start;
    break;
  }
  for (const ColourSpan& span : ColourSpansAcross(pdf, corner.top + static_cast<int>(kSideWidth) + 2)) {
    if (span.colour != 'r') continue;
    corner.left = span.start;
    break;
  }
  return corner;
}

TEST(EngineBorderCorner, ParagraphBoxSidesMeetInAMitre) {
  const std::string docx = build::DocxBuilder()
                               .RawBlock("<w:p><w:pPr><w:pBdr>" + FourSides() +
                                         "</w:pBdr></w:pPr><w:r><w:t>Text</w:t></w:r></w:p>")
                               .Bytes();
  const std::string pdf = ConvertTaggedToFile(docx, "corner.pdf");
  // The left side stands outside the text's indent, the top side inside the top margin.
  EXPECT_EQ(TopLeftCorner(pdf, 72 - kSideWidth, 72), kMitredCorner);
}

TEST(EngineBorderCorner, CellSidesMeetInAMitre) {
  const std::string docx =
      build::DocxBuilder()
          .RawBlock(
              "<w:tbl><w:tblPr><w:tblW w:w=\"8640\" w:type=\"dxa\"/></w:tblPr><w:tblGrid><w:gridCol "
              "w:w=\"8640\"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w=\"8640\" "
              "w:type=\"dxa\"/><w:tcBorders>" +
              FourSides() +
              "</w:tcBorders></w:tcPr><w:p><w:r><w:t>Text</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>")
          .Bytes();
  const std::string pdf = ConvertTaggedToFile(docx, "corner.pdf");
  const Corner corner = FindTopLeft(pdf);
  EXPECT_EQ(TopLeftCorner(pdf, corner.left, corner.top), kMitredCorner);
}

TEST(EngineBorderCorner, PageBorderSidesMeetInAMitre) {
  const std::string docx =
      build::DocxBuilder()
          .Paragraph("Text")
          .LastSection("<w:pgBorders w:offsetFrom=\"page\">" + FourSides() + "</w:pgBorders>")
          .Bytes();
  const std::string pdf = ConvertTaggedToFile(docx, "corner.pdf");
  // Measured from the page's edge, each side stands at its space: 0 here.
  EXPECT_EQ(TopLeftCorner(pdf, 0, 0), kMitredCorner);
}

}  // namespace
}  // namespace engine_test
