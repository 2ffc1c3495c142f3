// A right-to-left table (w:bidiVisual) puts its first column at the right and, unless aligned
// otherwise, stands against the right margin.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// Two columns of 2 inches, "One" then "Two"; `direction` goes in the table's properties.
std::string TwoColumns(const std::string& direction) {
  return build::DocxBuilder()
      .RawBlock(
          "<w:tbl><w:tblPr>" + direction +
          "<w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"2880\"/><w:gridCol "
          "w:w=\"2880\"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w=\"2880\" w:type=\"dxa\"/></w:tcPr><w:p>"
          "<w:r><w:t>One</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w=\"2880\" w:type=\"dxa\"/>"
          "</w:tcPr><w:p><w:r><w:t>Two</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>")
      .Bytes();
}

/// Where a word starts, in whole points from the page's left edge.
int LeftOf(const std::string& path, const std::string& word) {
  const std::string x =
      Run("pdftotext -bbox " + path + " - | grep '>" + word + "<' | sed 's/.*xMin=\"\\([0-9.]*\\)\".*/\\1/'")
          .output;
  return x.empty() ? -1 : static_cast<int>(std::stod(x));
}

TEST(EngineRightToLeftTable, TheFirstColumnIsOnTheRight) {
  const std::string leftToRight = ConvertTaggedToFile(TwoColumns(""), "ltr-table.pdf");
  EXPECT_LT(LeftOf(leftToRight, "One"), LeftOf(leftToRight, "Two"));
  EXPECT_LT(LeftOf(leftToRight, "One"), 90);

  const std::string rightToLeft = ConvertTaggedToFile(TwoColumns("<w:bidiVisual/>"), "rtl-table.pdf");
  EXPECT_GT(LeftOf(rightToLeft, "One"), LeftOf(rightToLeft, "Two"));
  // Against the right margin: the table spans 252 to 540 points, "Two" in its left column.
  EXPECT_NEAR(LeftOf(rightToLeft, "Two"), 252 + 5, 4);
}

}  // namespace
}  // namespace engine_test
