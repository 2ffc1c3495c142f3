// Where a list paragraph's text starts: a paragraph style that brings its own list keeps the indent
// it sets over the list level's, while a list set on the paragraph itself takes the level's indent
// over the style's. The paragraph is shaded from its start indent, so the first red pixel across
// the rendered line is where its text starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// Near the top of the first line, above the text's glyphs.
constexpr int kProbeY = 74;
constexpr int kMargin = 72;
constexpr int kPixelSlack = 2;
// The builder's bullet list indents its first level by 720 twips.
constexpr int kLevelIndent = 36;

/// A style in bullet list 1 that sets its own left indent of 1440 twips.
constexpr char kIndentedListStyle[] =
    "<w:style w:type=\"paragraph\" w:styleId=\"IndentedList\"><w:name w:val=\"Indented List\"/><w:pPr>"
    "<w:numPr><w:numId w:val=\"1\"/></w:numPr><w:ind w:left=\"1440\"/></w:pPr></w:style>";
/// A style in bullet list 1 that leaves the indents to the list.
constexpr char kPlainListStyle[] =
    "<w:style w:type=\"paragraph\" w:styleId=\"PlainList\"><w:name w:val=\"Plain List\"/><w:pPr>"
    "<w:numPr><w:numId w:val=\"1\"/></w:numPr></w:pPr></w:style>";

std::string ShadedParagraph(const std::string& properties) {
  return "<w:p><w:pPr>" + properties +
         "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FF0000\"/><w:spacing w:before=\"0\" "
         "w:after=\"0\"/></w:pPr><w:r><w:rPr><w:color w:val=\"FF0000\"/></w:rPr><w:t>Item</w:t></w:r></w:p>";
}

int ShadingStart(const std::string& properties) {
  const std::string docx = build::DocxBuilder()
                               .Style(kIndentedListStyle)
                               .Style(kPlainListStyle)
                               .RawBlock(ShadedParagraph(properties))
                               .Bytes();
  for (const ColourSpan& span : ColourSpansAcross(ConvertTaggedToFile(docx, "list-indent.pdf"), kProbeY)) {
    if (span.colour == 'r') return span.start;
  }
  return -1;
}

TEST(EngineListIndent, AStyleThatBringsItsListKeepsItsIndent) {
  const std::string directList = "<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>";
  const struct {
    const char* name;
    std::string properties;
    int start;
  } cases[] = {
      {"the style's list and indent", "<w:pStyle w:val=\"IndentedList\"/>", kMargin + 72},
      {"the style's list without indent", "<w:pStyle w:val=\"PlainList\"/>", kMargin + kLevelIndent},
      {"a list on the paragraph over the style's indent", "<w:pStyle w:val=\"IndentedList\"/>" + directList,
       kMargin + kLevelIndent},
      {"an indent on the paragraph over both", "<w:pStyle w:val=\"IndentedList\"/><w:ind w:left=\"2160\"/>",
       kMargin + 108},
  };
  for (const auto& paragraph : cases) {
    SCOPED_TRACE(paragraph.name);
    EXPECT_NEAR(ShadingStart(paragraph.properties), paragraph.start, kPixelSlack);
  }
}

}  // namespace
}  // namespace engine_test
