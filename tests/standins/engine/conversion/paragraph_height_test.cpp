// How tall a paragraph is drawn: a line break that closes it leaves the paragraph mark a line of
// its own, and a document grid gives each line whole steps of its pitch. Paragraphs are shaded,
// so the height of a colour down the rendered page is the height of the paragraph.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// Inside the shading, right of every line's short text.
constexpr int kProbeX = 300;
// Heights are read in whole pixels, with anti-aliased edges left out.
constexpr int kPixelSlack = 2;

/// A 12-point paragraph without spacing around it, shaded `fill`.
std::string ShadedParagraph(const std::string& fill, const std::string& runs,
                            const std::string& properties = "") {
  return "<w:p><w:pPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"" + fill +
         "\"/><w:spacing w:before=\"0\" w:after=\"0\"" + properties + "/></w:pPr>" + runs + "</w:p>";
}

std::string TextRun(const std::string& text) {
  return "<w:r><w:rPr><w:sz w:val=\"24\"/></w:rPr><w:t>" + text + "</w:t></w:r>";
}

std::string BreakRun() { return "<w:r><w:rPr><w:sz w:val=\"24\"/></w:rPr><w:br/></w:r>"; }

/// The heights of the runs of `colour` down the page, in page order.
std::vector<int> HeightsOf(const std::string& path, char colour) {
  std::vector<int> heights;
  for (const ColourSpan& span : ColourSpansDown(path, kProbeX)) {
    if (span.colour == colour) heights.push_back(span.length);
  }
  return heights;
}

TEST(EngineParagraphHeight, AClosingLineBreakGivesTheMarkALineOfItsOwn) {
  const struct {
    const char* name;
    std::string runs;
    int lines;
  } cases[] = {
      {"text alone", TextRun("One"), 1},
      {"text and a closing break", TextRun("One") + BreakRun(), 2},
      {"a break inside", TextRun("One") + BreakRun() + TextRun("Two"), 2},
      {"two closing breaks", TextRun("One") + BreakRun() + BreakRun(), 3},
  };
  for (const auto& paragraph : cases) {
    SCOPED_TRACE(paragraph.name);
    const std::string docx = build::DocxBuilder()
                                 .RawBlock(ShadedParagraph("FF0000", paragraph.runs))
                                 .RawBlock(ShadedParagraph("0000FF", TextRun("Below")))
                                 .Bytes();
    const std::string path = ConvertTaggedToFile(docx, "closing-break.pdf");
    const std::vector<int> red = HeightsOf(path, 'r');
    const std::vector<int> blue = HeightsOf(path, 'b');
    ASSERT_EQ(red.size(), 1u);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_NEAR(red[0], paragraph.lines * blue[0], kPixelSlack * paragraph.lines);
  }
}

/// The height of a red paragraph of one 12-point line in a section with `grid`.
int HeightOnGrid(const std::string& grid, const std::string& spacing = "", const std::string& snap = "") {
  const std::string paragraph = "<w:p><w:pPr>" + snap +
                                "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FF0000\"/>"
                                "<w:spacing w:before=\"0\" w:after=\"0\"" +
                                spacing + "/></w:pPr>" + TextRun("Line") + "</w:p>";
  const std::string docx = build::DocxBuilder().RawBlock(paragraph).SectionBreak(grid).Bytes();
  const std::vector<int> red = HeightsOf(ConvertTaggedToFile(docx, "line-pitch.pdf"), 'r');
  return red.size() == 1 ? red[0] : -1;
}

TEST(EngineParagraphHeight, ADocumentGridGivesEachLineWholeStepsOfItsPitch) {
  const int natural = HeightOnGrid("");
  ASSERT_GT(natural, 12);
  ASSERT_LT(natural, 18);
  const std::string lines18 = "<w:docGrid w:type=\"lines\" w:linePitch=\"360\"/>";
  const struct {
    const char* name;
    int height;
    std::string grid, spacing, snap;
  } cases[] = {
      {"lines, pitch taller than the text", 18, lines18, "", ""},
      {"lines, pitch shorter than the text", 24, "<w:docGrid w:type=\"lines\" w:linePitch=\"240\"/>", "", ""},
      {"lines and characters", 18, "<w:docGrid w:type=\"linesAndChars\" w:linePitch=\"360\"/>", "", ""},
      {"double spacing on the grid", 36, lines18, " w:line=\"480\" w:lineRule=\"auto\"", ""},
      {"exact spacing keeps off the grid", 10, lines18, " w:line=\"200\" w:lineRule=\"exact\"", ""},
      {"at least, below the grid", 18, lines18, " w:line=\"200\" w:lineRule=\"atLeast\"", ""},
      {"a paragraph that leaves the grid", natural, lines18, "", "<w:snapToGrid w:val=\"0\"/>"},
      {"a grid without line pitch in use", natural, "<w:docGrid w:type=\"default\" w:linePitch=\"360\"/>", "",
       ""},
  };
  for (const auto& section : cases) {
    SCOPED_TRACE(section.name);
    EXPECT_NEAR(HeightOnGrid(section.grid, section.spacing, section.snap), section.height, kPixelSlack);
  }
}

}  // namespace
}  // namespace engine_test
