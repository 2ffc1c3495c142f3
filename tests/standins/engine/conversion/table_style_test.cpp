// A table draws the borders, fills and bands that its style in styles.xml gives it, under its
// conditional formats and its cells' own properties.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// A style with blue outer and inside lines, a red first row, green odd bands and a yellow
/// first column whose inside lines are removed.
constexpr char kBandedStyle[] =
    "<w:style w:type=\"table\" w:styleId=\"Banded\"><w:name w:val=\"Banded\"/><w:tblPr><w:tblBorders>"
    "<w:top w:val=\"single\" w:sz=\"24\" w:color=\"0000FF\"/><w:left w:val=\"single\" w:sz=\"24\" "
    "w:color=\"0000FF\"/><w:bottom w:val=\"single\" w:sz=\"24\" w:color=\"0000FF\"/><w:right "
    "w:val=\"single\" w:sz=\"24\" w:color=\"0000FF\"/><w:insideH w:val=\"single\" w:sz=\"24\" "
    "w:color=\"0000FF\"/><w:insideV w:val=\"single\" w:sz=\"24\" w:color=\"0000FF\"/></w:tblBorders>"
    "<w:tblCellMar><w:left w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"0\" w:type=\"dxa\"/></w:tblCellMar>"
    "</w:tblPr>"
    "<w:tblStylePr w:type=\"firstRow\"><w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" "
    "w:fill=\"FF0000\"/></w:tcPr></w:tblStylePr>"
    "<w:tblStylePr w:type=\"band1Horz\"><w:tcPr><w:shd w:val=\"clear\" w:color=\"auto\" "
    "w:fill=\"00FF00\"/></w:tcPr></w:tblStylePr>"
    "<w:tblStylePr w:type=\"firstCol\"><w:tcPr><w:tcBorders><w:insideH w:val=\"nil\"/></w:tcBorders>"
    "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFF00\"/></w:tcPr></w:tblStylePr></w:style>";

/// Three columns of 2 inches and four rows of exactly 1 inch, empty, in the style `Banded`;
/// `look` is the table's w:tblLook, `cell` the properties of the last row's middle cell.
std::string BandedTable(const std::string& look, const std::string& cell = "") {
  std::string rows;
  for (int r = 0; r < 4; ++r) {
    rows += "<w:tr><w:trPr><w:trHeight w:val=\"1440\" w:hRule=\"exact\"/></w:trPr>";
    for (int c = 0; c < 3; ++c) {
      rows += "<w:tc><w:tcPr><w:tcW w:w=\"2880\" w:type=\"dxa\"/>" + (r == 3 && c == 1 ? cell : "") +
              "</w:tcPr><w:p/></w:tc>";
    }
    rows += "</w:tr>";
  }
  return "<w:tbl><w:tblPr><w:tblStyle w:val=\"Banded\"/><w:tblW w:w=\"0\" w:type=\"auto\"/>" + look +
         "</w:tblPr><w:tblGrid><w:gridCol w:w=\"2880\"/><w:gridCol w:w=\"2880\"/><w:gridCol "
         "w:w=\"2880\"/></w:tblGrid>" +
         rows + "</w:tbl><w:p/>";
}

std::string Drawn(const std::string& table) {
  const std::string docx = build::DocxBuilder().Style(kBandedStyle).RawBlock(table).Bytes();
  return ConvertTaggedToFile(docx, "table-style.pdf");
}

// The table's top edge lies at the 72-point margin; rows are 72 points, columns 144.
constexpr int kRowMiddle[] = {108, 180, 252, 324};
constexpr int kSecondColumnMiddle = 72 + 144 + 72;

TEST(EngineTableStyle, ConditionalFormatsColourTheirRegions) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const struct {
    const char* name;
    std::string look;
    const char* across[4];  // each row's middle, left to right
  } cases[] = {
      {"first row, first column and row bands",
       "<w:tblLook w:firstRow=\"1\" w:lastRow=\"0\" w:firstColumn=\"1\" w:lastColumn=\"0\" w:noHBand=\"0\" "
       "w:noVBand=\"1\"/>",
       {"wbrbrbrbw", "wbybgbgbw", "wbybwbwbw", "wbybgbgbw"}},
      {"bands alone",
       "<w:tblLook w:firstRow=\"0\" w:lastRow=\"0\" w:firstColumn=\"0\" w:lastColumn=\"0\" w:noHBand=\"0\" "
       "w:noVBand=\"1\"/>",
       {"wbgbgbgbw", "wbwbwbwbw", "wbgbgbgbw", "wbwbwbwbw"}},
      {"the look as a bit mask: no bands",
       "<w:tblLook w:val=\"02A0\"/>",
       {"wbrbrbrbw", "wbybwbwbw", "wbybwbwbw", "wbybwbwbw"}},
  };
  for (const auto& table : cases) {
    SCOPED_TRACE(table.name);
    const std::string path = Drawn(BandedTable(table.look));
    for (int row = 0; row < 4; ++row) EXPECT_EQ(ColoursAcross(path, kRowMiddle[row]), table.across[row]);
  }
}

TEST(EngineTableStyle, InsideLinesFallBetweenRowsAndRegionsCanRemoveThem) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string path = Drawn(BandedTable(
      "<w:tblLook w:firstRow=\"1\" w:lastRow=\"0\" w:firstColumn=\"1\" w:lastColumn=\"0\" w:noHBand=\"1\" "
      "w:noVBand=\"1\"/>"));
  // Down the middle column: a line above, between and below every row.
  EXPECT_EQ(ColoursDown(path, kSecondColumnMiddle), "wbrbwbwbwbw");
  // Down the first column, whose format removes the inside lines: the outer edges remain, and
  // the first row's red gives way to the column's yellow with no line between.
  EXPECT_EQ(ColoursDown(path, 72 + 72), "wbrybw");
}

TEST(EngineTableStyle, ACellsOwnPropertiesWinOverTheStyle) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string path = Drawn(BandedTable(
      "<w:tblLook w:firstRow=\"1\" w:lastRow=\"0\" w:firstColumn=\"0\" w:lastColumn=\"0\" w:noHBand=\"1\" "
      "w:noVBand=\"1\"/>",
      "<w:tcBorders><w:top w:val=\"nil\"/><w:bottom w:val=\"single\" w:sz=\"24\" w:color=\"FF0000\"/>"
      "</w:tcBorders><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFF00\"/>"));
  EXPECT_EQ(ColoursDown(path, kSecondColumnMiddle), "wbrbwbwbyrw");
}

/// A table of a heading row and 80 rows of one cell, in a style whose first-row format repeats
/// the row on each page.
std::string LongTable(bool styleRepeats) {
  const std::string style =
      std::string("<w:style w:type=\"table\" w:styleId=\"Repeating\"><w:name w:val=\"Repeating\"/>") +
      "<w:tblStylePr w:type=\"firstRow\"><w:trPr>" + (styleRepeats ? "<w:tblHeader/>" : "") +
      "</w:trPr></w:tblStylePr></w:style>";
  std::string rows = "<w:tr><w:tc><w:p><w:r><w:t>Heading row</w:t></w:r></w:p></w:tc></w:tr>";
  for (int r = 0; r < 80; ++r) rows += "<w:tr><w:tc><w:p><w:r><w:t>Body row</w:t></w:r></w:p></w:tc></w:tr>";
  const std::string table =
      "<w:tbl><w:tblPr><w:tblStyle w:val=\"Repeating\"/><w:tblLook w:firstRow=\"1\"/></w:tblPr>"
      "<w:tblGrid><w:gridCol w:w=\"4000\"/></w:tblGrid>" +
      rows + "</w:tbl><w:p/>";
  return build::DocxBuilder().Style(style).RawBlock(table).Bytes();
}

TEST(EngineTableStyle, TheStylesFirstRowCanRepeatOnEachPage) {
  for (const bool repeats : {true, false}) {
    SCOPED_TRACE(repeats ? "repeated by the style" : "not repeated");
    const std::string path = ConvertTaggedToFile(LongTable(repeats), "repeating-table.pdf");
    const std::string second = engine_test::Run("pdftotext -f 2 -l 2 " + path + " - | head -1").output;
    EXPECT_EQ(second, repeats ? "Heading row\n" : "Body row\n");
  }
}

}  // namespace
}  // namespace engine_test
