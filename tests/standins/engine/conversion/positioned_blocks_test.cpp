// A paragraph in a text frame, and a floating table, stand where their position properties put
// them: aligned to the page, the margins or the column, or at an offset from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// The frame or table is 2 inches wide and one exact 36-point line tall; Letter paper, 1-inch
// margins.
constexpr int kFrameWidth = 144;
constexpr int kFrameHeight = 36;
constexpr int kPageWidth = 612;
constexpr int kPageHeight = 792;
constexpr int kMargin = 72;
// Inside the shading and clear of the text, which an exact line puts at its foot, on the left.
constexpr int kProbeBelowTop = 6;
constexpr int kProbeBeforeRight = 6;
constexpr int kPixelSlack = 2;

/// The red span that the walk meets, or an empty one.
ColourSpan RedSpan(const std::vector<ColourSpan>& spans) {
  for (const ColourSpan& span : spans) {
    if (span.colour == 'r') return span;
  }
  return {};
}

constexpr char kOneExactLine[] =
    "<w:spacing w:before=\"0\" w:after=\"0\" w:line=\"720\" w:lineRule=\"exact\"/>";
constexpr char kRedShading[] = "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FF0000\"/>";

std::string FramedParagraph(const std::string& frame) {
  return "<w:p><w:pPr><w:framePr w:w=\"2880\" " + frame + "/>" + kRedShading + kOneExactLine +
         "</w:pPr><w:r><w:t>Framed</w:t></w:r></w:p>";
}

std::string FloatingTable(const std::string& position) {
  return "<w:tbl><w:tblPr><w:tblpPr " + position +
         "/><w:tblW w:w=\"2880\" w:type=\"dxa\"/><w:tblCellMar><w:left w:w=\"0\" w:type=\"dxa\"/>"
         "<w:right w:w=\"0\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr>"
         "<w:tblGrid><w:gridCol w:w=\"2880\"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w=\"2880\" "
         "w:type=\"dxa\"/>" +
         kRedShading + "</w:tcPr><w:p><w:pPr>" + kOneExactLine +
         "</w:pPr><w:r><w:t>Cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl>";
}

struct Placed {
  const char* name;
  std::string block;
  int left, top;
};

/// Checks that the red box of each case is drawn where the case says.
void ExpectPlaced(const std::vector<Placed>& cases) {
  for (const Placed& placed : cases) {
    SCOPED_TRACE(placed.name);
    const std::string docx = build::DocxBuilder().Paragraph("Text before.").RawBlock(placed.block).Bytes();
    const std::string path = ConvertTaggedToFile(docx, "positioned-block.pdf");
    const ColourSpan across = RedSpan(ColourSpansAcross(path, placed.top + kProbeBelowTop));
    const ColourSpan down = RedSpan(ColourSpansDown(path, placed.left + kFrameWidth - kProbeBeforeRight));
    EXPECT_NEAR(across.start, placed.left, kPixelSlack);
    EXPECT_NEAR(across.length, kFrameWidth, kPixelSlack);
    EXPECT_NEAR(down.start, placed.top, kPixelSlack);
    EXPECT_NEAR(down.length, kFrameHeight, kPixelSlack);
  }
}

TEST(EnginePositionedBlocks, AFrameStandsWhereItsPropertiesPutIt) {
  ExpectPlaced({
      {"right of the margins, at their top",
       FramedParagraph("w:xAlign=\"right\" w:hAnchor=\"margin\" w:yAlign=\"top\" w:vAnchor=\"margin\""),
       kPageWidth - kMargin - kFrameWidth, kMargin},
      {"centred on the page, at its bottom",
       FramedParagraph("w:xAlign=\"center\" w:hAnchor=\"page\" w:yAlign=\"bottom\" w:vAnchor=\"page\""),
       (kPageWidth - kFrameWidth) / 2, kPageHeight - kFrameHeight},
      {"at the foot of the margins",
       FramedParagraph("w:hAnchor=\"margin\" w:yAlign=\"bottom\" w:vAnchor=\"margin\""), kMargin,
       kPageHeight - kMargin - kFrameHeight},
      {"offsets from the page",
       FramedParagraph("w:x=\"4320\" w:y=\"5760\" w:hAnchor=\"page\" w:vAnchor=\"page\""), 216, 288},
      {"in the middle of the margins",
       FramedParagraph("w:xAlign=\"center\" w:hAnchor=\"text\" w:yAlign=\"center\" w:vAnchor=\"margin\""),
       (kPageWidth - kFrameWidth) / 2, (kPageHeight - kFrameHeight) / 2},
  });
}

TEST(EnginePositionedBlocks, AFloatingTableStandsWhereItsPositionPutsIt) {
  ExpectPlaced({
      {"right of the margins, offset down the page",
       FloatingTable("w:tblpXSpec=\"right\" w:horzAnchor=\"margin\" w:tblpY=\"5760\" w:vertAnchor=\"page\""),
       kPageWidth - kMargin - kFrameWidth, 288},
      {"centred on the page",
       FloatingTable("w:tblpXSpec=\"center\" w:horzAnchor=\"page\" w:tblpY=\"2880\" w:vertAnchor=\"page\""),
       (kPageWidth - kFrameWidth) / 2, 144},
      {"an offset from the page's edge",
       FloatingTable("w:tblpX=\"4320\" w:horzAnchor=\"page\" w:tblpYSpec=\"bottom\" w:vertAnchor=\"margin\""),
       216, kPageHeight - kMargin - kFrameHeight},
  });
}

TEST(EnginePositionedBlocks, TextAfterAFrameOnTheRightRunsBesideIt) {
  const std::string docx =
      build::DocxBuilder()
          .RawBlock(FramedParagraph("w:xAlign=\"right\" w:hAnchor=\"margin\" w:wrap=\"around\""))
          // Indented clear of the frame, so that its shading does not cover it.
          .RawBlock(
              "<w:p><w:pPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"0000FF\"/>"
              "<w:spacing w:before=\"0\" w:after=\"0\"/><w:ind w:right=\"3000\"/></w:pPr>"
              "<w:r><w:t>Beside</w:t></w:r></w:p>")
          .Bytes();
  const std::string path = ConvertTaggedToFile(docx, "text-frame-beside.pdf");
  const ColourSpan red = RedSpan(ColourSpansAcross(path, kMargin + kProbeBelowTop));
  EXPECT_NEAR(red.start, kPageWidth - kMargin - kFrameWidth, kPixelSlack);
  // The paragraph after the frame starts level with it, to its left.
  const std::vector<ColourSpan> down = ColourSpansDown(path, kMargin + 100);
  const auto blue =
      std::find_if(down.begin(), down.end(), [](const ColourSpan& span) { return span.colour == 'b'; });
  ASSERT_NE(blue, down.end());
  EXPECT_NEAR(blue->start, kMargin, kPixelSlack);
}

}  // namespace
}  // namespace engine_test
