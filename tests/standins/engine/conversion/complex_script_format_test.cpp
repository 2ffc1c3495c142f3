// A right-to-left run, and one marked as complex script, take the complex-script size, weight and
// face (w:szCs, w:bCs, w:rFonts w:cs) in place of the others. The runs are full blocks, whose
// height down the rendered page follows the size, and strokes, whose width across follows the weight.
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

// Inside the first block of the line, which starts at the 1-inch margin.
constexpr int kProbeX = 80;
// The size the ordinary slots ask and the one the complex-script slots ask, in points.
constexpr int kOrdinarySize = 48;
constexpr int kComplexSize = 24;
// A full block is about as tall as the face's ascent and descent: a little over its size.
constexpr double kBlockPerPoint = 1.0;
constexpr double kSizeSlack = 0.25;

std::string HalfPoints(int points) { return std::to_string(points * 2); }

constexpr char kBlocks[] = "\u2588\u2588\u2588\u2588";
// A block to find the line by, then upright strokes whose width shows the weight.
constexpr char kBlockAndStrokes[] = "\u2588 llll";

/// One paragraph of `text` in DejaVu Sans whose run carries `marks` beside the sizes.
std::string Blocks(const std::string& marks, const std::string& sizes, const char* text = kBlocks) {
  return "<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\"/></w:pPr><w:r><w:rPr><w:rFonts "
         "w:ascii=\"DejaVu Sans\" w:hAnsi=\"DejaVu Sans\" w:cs=\"DejaVu Sans\"/>" +
         marks + sizes + "</w:rPr><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>";
}

std::string BothSizes() {
  return "<w:sz w:val=\"" + HalfPoints(kOrdinarySize) + "\"/><w:szCs w:val=\"" + HalfPoints(kComplexSize) +
         "\"/>";
}

int BlackHeight(const std::string& docx) {
  const std::string path = ConvertTaggedToFile(docx, "complex-script-format.pdf");
  int height = 0;
  for (const ColourSpan& span : ColourSpansDown(path, kProbeX)) {
    if (span.colour == 'k') height = std::max(height, span.length);
  }
  return height;
}

TEST(EngineComplexScriptFormat, ARightToLeftOrComplexRunTakesTheComplexSize) {
  const struct {
    const char* name;
    std::string run;
    int size;
  } cases[] = {
      {"an ordinary run", Blocks("", BothSizes()), kOrdinarySize},
      {"a right-to-left run", Blocks("<w:rtl/>", BothSizes()), kComplexSize},
      {"a run marked complex script", Blocks("<w:cs/>", BothSizes()), kComplexSize},
      {"a right-to-left run with no complex size",
       Blocks("<w:rtl/>", "<w:sz w:val=\"" + HalfPoints(kOrdinarySize) + "\"/>"), kOrdinarySize},
  };
  for (const auto& paragraph : cases) {
    SCOPED_TRACE(paragraph.name);
    const int height = BlackHeight(build::DocxBuilder().RawBlock(paragraph.run).Bytes());
    EXPECT_NEAR(height, paragraph.size * kBlockPerPoint, paragraph.size * kSizeSlack);
  }
}

/// The black pixels across the middle of the line: more for a bold face.
int BlackWidth(const std::string& marks) {
  const std::string sizes = "<w:sz w:val=\"" + HalfPoints(kOrdinarySize) + "\"/><w:szCs w:val=\"" +
                            HalfPoints(kOrdinarySize) + "\"/>";
  const std::string docx = build::DocxBuilder().RawBlock(Blocks(marks, sizes, kBlockAndStrokes)).Bytes();
  const std::string path = ConvertTaggedToFile(docx, "complex-script-weight.pdf");
  int width = 0;
  for (const ColourSpan& span : ColourSpansDown(path, kProbeX)) {
    if (span.colour != 'k') continue;
    for (const ColourSpan& across : ColourSpansAcross(path, span.start + span.length / 2)) {
      if (across.colour == 'k') width += across.length;
    }
    break;
  }
  return width;
}

TEST(EngineComplexScriptFormat, ARightToLeftRunIsBoldByItsComplexWeightOnly) {
  const int regular = BlackWidth("<w:rtl/>");
  ASSERT_GT(regular, 0);
  EXPECT_EQ(BlackWidth("<w:b/><w:rtl/>"), regular);
  EXPECT_GT(BlackWidth("<w:bCs/><w:rtl/>"), regular);
  EXPECT_GT(BlackWidth("<w:b/>"), regular);
}

}  // namespace
}  // namespace engine_test
