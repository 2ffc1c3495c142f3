// A row's table property exceptions stand for the table's own borders and shading in that row's
// cells, under the cells' own borders; the other rows keep the table's.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

constexpr int kProbeX = 300;

std::string Sides(const std::string& color) {
  std::string sides;
  for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
    sides +=
        std::string("<w:") + side + " w:val=\"single\" w:sz=\"16\" w:space=\"0\" w:color=\"" + color + "\"/>";
  }
  return sides;
}

std::string Row(const std::string& exceptions, const std::string& cellBorders) {
  return "<w:tr>" + exceptions + "<w:tc><w:tcPr><w:tcW w:w=\"8640\" w:type=\"dxa\"/>" + cellBorders +
         "</w:tcPr><w:p><w:r><w:t>Text</w:t></w:r></w:p></w:tc></w:tr>";
}

/// The colours met down the table, white and black left out: the lines of each row, top first,
/// and any fill between them.
std::string ColoursDownTheTable(const std::string& firstRow) {
  const std::string table = "<w:tbl><w:tblPr><w:tblW w:w=\"8640\" w:type=\"dxa\"/><w:tblBorders>" +
                            Sides("0000FF") +
                            "</w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w=\"8640\"/></w:tblGrid>" +
                            firstRow + Row("", "") + "</w:tbl><w:p/>";
  const std::string pdf = ConvertTaggedToFile(build::DocxBuilder().RawBlock(table).Bytes(), "exceptions.pdf");
  std::string colours;
  for (const ColourSpan& span : ColourSpansDown(pdf, kProbeX)) {
    if (span.colour != 'w' && span.colour != 'k') colours += span.colour;
  }
  return colours;
}

TEST(EngineRowExceptions, ExceptionsStandForTheTableInTheirRow) {
  const std::string redBorders =
      "<w:tblPrEx><w:tblBorders>" + Sides("FF0000") + "</w:tblBorders></w:tblPrEx>";
  const struct {
    const char* name;
    std::string firstRow;
    const char* colours;  // the first row's top and bottom, then the second row's
  } cases[] = {
      {"no exceptions", Row("", ""), "bbb"},  // the lines between the rows meet as one
      {"exception borders", Row(redBorders, ""), "rrbb"},
      {"a cell's own side over the exception",
       Row(redBorders,
           "<w:tcBorders><w:bottom w:val=\"single\" w:sz=\"16\" w:color=\"00FF00\"/></w:tcBorders>"),
       "rgbb"},
      {"exception shading",
       Row("<w:tblPrEx><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFF00\"/></w:tblPrEx>", ""), "bybb"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(ColoursDownTheTable(test.firstRow), test.colours);
  }
}

}  // namespace
}  // namespace engine_test
