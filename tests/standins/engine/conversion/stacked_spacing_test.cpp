// The space between paragraphs in a table cell follows the rules of the body: contextual spacing
// between paragraphs of one style, and "auto" spacing that collapses as HTML margins do and
// vanishes at the top of the cell. Paragraphs are shaded, so the gap between two colours down the
// rendered page is the space between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// Inside the shading, right of the short texts.
constexpr int kProbeX = 300;
// The table's top edge, at the page's top margin; cells have no top margin.
constexpr int kTableTop = 72;
constexpr int kPixelSlack = 2;

/// Two styles that keep no space between their own paragraphs, and a third that does.
constexpr char kTightStyle[] =
    "<w:style w:type=\"paragraph\" w:styleId=\"Tight\"><w:name w:val=\"Tight\"/><w:pPr>"
    "<w:spacing w:before=\"120\" w:after=\"240\"/><w:contextualSpacing/></w:pPr></w:style>";
constexpr char kLooseStyle[] =
    "<w:style w:type=\"paragraph\" w:styleId=\"Loose\"><w:name w:val=\"Loose\"/><w:pPr>"
    "<w:spacing w:before=\"120\" w:after=\"240\"/></w:pPr></w:style>";

std::string Paragraph(const std::string& fill, const std::string& properties) {
  return "<w:p><w:pPr>" + properties + "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"" + fill +
         "\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"24\"/></w:rPr><w:t>Text</w:t></w:r></w:p>";
}

/// One borderless cell six inches wide holding a red paragraph above a blue one.
std::string CellOf(const std::string& red, const std::string& blue) {
  return "<w:tbl><w:tblPr><w:tblW w:w=\"8640\" w:type=\"dxa\"/></w:tblPr><w:tblGrid><w:gridCol "
         "w:w=\"8640\"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w=\"8640\" w:type=\"dxa\"/></w:tcPr>" +
         Paragraph("FF0000", red) + Paragraph("0000FF", blue) + "</w:tc></w:tr></w:tbl><w:p/>";
}

const ColourSpan* FirstOf(const std::vector<ColourSpan>& spans, char colour) {
  for (const ColourSpan& span : spans) {
    if (span.colour == colour) return &span;
  }
  return nullptr;
}

TEST(EngineStackedSpacing, ParagraphsInACellAreSpacedAsInTheBody) {
  const std::string automatic =
      "<w:spacing w:before=\"100\" w:beforeAutospacing=\"1\" w:after=\"100\" w:afterAutospacing=\"1\"/>";
  const std::string listed = "<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>";
  const struct {
    const char* name;
    std::string red, blue;
    int redTop, gap;
  } cases[] = {
      {"spaces after and before add up", "<w:pStyle w:val=\"Loose\"/>", "<w:pStyle w:val=\"Loose\"/>",
       kTableTop + 6, 18},
      {"contextual spacing in one style", "<w:pStyle w:val=\"Tight\"/>", "<w:pStyle w:val=\"Tight\"/>",
       kTableTop + 6, 0},
      {"contextual spacing between two styles", "<w:pStyle w:val=\"Tight\"/>", "<w:pStyle w:val=\"Loose\"/>",
       kTableTop + 6, 18},
      {"automatic spaces collapse", automatic, automatic, kTableTop, 14},
      {"automatic spaces vanish between list items", listed + automatic, listed + automatic, kTableTop, 0},
  };
  for (const auto& cell : cases) {
    SCOPED_TRACE(cell.name);
    const std::string docx = build::DocxBuilder()
                                 .Style(kTightStyle)
                                 .Style(kLooseStyle)
                                 .RawBlock(CellOf(cell.red, cell.blue))
                                 .Bytes();
    const std::vector<ColourSpan> down =
        ColourSpansDown(ConvertTaggedToFile(docx, "stacked-spacing.pdf"), kProbeX);
    const ColourSpan* red = FirstOf(down, 'r');
    const ColourSpan* blue = FirstOf(down, 'b');
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_NEAR(red->start, cell.redTop, kPixelSlack);
    EXPECT_NEAR(blue->start - (red->start + red->length), cell.gap, kPixelSlack);
  }
}

}  // namespace
}  // namespace engine_test
