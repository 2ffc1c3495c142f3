// Text in the automatic colour turns white on a dark fill, as Word draws it; a colour the run
// sets, and automatic text on a light fill, stay as they are.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// "HHHH" at 40 points on a paragraph filled with `fill`; `colour` is the run's w:color, if any.
std::string ShadedParagraph(const std::string& fill, const std::string& colour) {
  return "<w:p><w:pPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"" + fill +
         "\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"80\"/>" + colour + "</w:rPr><w:t>HHHH</w:t></w:r></w:p>";
}

/// The same text in a table cell filled with `fill`.
std::string ShadedCell(const std::string& fill) {
  return "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol "
         "w:w=\"4320\"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w=\"4320\" w:type=\"dxa\"/><w:shd "
         "w:val=\"clear\" w:color=\"auto\" w:fill=\"" +
         fill + "\"/></w:tcPr>" + ShadedParagraph("auto", "") + "</w:tc></w:tr></w:tbl><w:p/>";
}

/// The same text with its run shaded `fill`, in a paragraph without shading.
std::string ShadedRun(const std::string& fill) {
  return "<w:p><w:r><w:rPr><w:sz w:val=\"80\"/><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"" + fill +
         "\"/></w:rPr><w:t>HHHH</w:t></w:r></w:p>";
}

// Across the middle of the capitals of the first line.
constexpr int kCapitalsMiddle = 92;

TEST(EngineAutomaticColour, AutomaticTextTurnsWhiteOnADarkFill) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const struct {
    const char* name;
    std::string block;
    const char* across;
  } cases[] = {
      {"automatic on dark blue paragraph shading", ShadedParagraph("0000FF", ""), "wbwbwbwbwbwbwbwbwbw"},
      {"automatic in a dark blue cell", ShadedCell("0000FF"), "wbwbwbwbwbwbwbwbwbw"},
      {"automatic on a dark blue run shading", ShadedRun("0000FF"), "wbwbwbwbwbwbwbwbwbw"},
      {"automatic, named so, on dark blue", ShadedParagraph("0000FF", "<w:color w:val=\"auto\"/>"),
       "wbwbwbwbwbwbwbwbwbw"},
      {"black asked for on dark blue", ShadedParagraph("0000FF", "<w:color w:val=\"000000\"/>"),
       "wbkbkbkbkbkbkbkbkbw"},
      {"automatic on yellow", ShadedParagraph("FFFF00", ""), "wykykykykykykykykyw"},
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text.name);
    const std::string path =
        ConvertTaggedToFile(build::DocxBuilder().RawBlock(text.block).Bytes(), "automatic-colour.pdf");
    EXPECT_EQ(ColoursAcross(path, kCapitalsMiddle), text.across);
  }
}

}  // namespace
}  // namespace engine_test
