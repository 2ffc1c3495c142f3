// A table in a section of several text columns is laid out in as many parts; the structure pass
// classes it by their number, which the table styling reads to widen it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/module/styling/styled_conversion.h"

namespace {

using standins::document::build::DocxBuilder;
using styling_test::StyledConversion;
using ::testing::HasSubstr;
using ::testing::Not;

std::string TableInColumns(int columns) {
  DocxBuilder builder;
  builder.Header("Running head");
  builder.Paragraph("one column").SectionBreak();
  builder.Paragraph("in columns").Table({{"a", "b"}, {"c", "d"}});
  builder.Paragraph("after").SectionBreak("<w:cols w:num=\"" + std::to_string(columns) + "\"/>");
  return builder.Paragraph("end").Bytes();
}

TEST(TableParts, ATableInTwoOrThreeTextColumnsIsClassedByItsParts) {
  for (const int columns : {2, 3}) {
    SCOPED_TRACE(columns);
    const StyledConversion styled(TableInColumns(columns));
    EXPECT_THAT(styled.Tree(), HasSubstr("  Table {size 11, weight normal} [MultiColumnTable" +
                                         std::to_string(columns) + "]\n"));
  }
}

TEST(TableParts, ATableInOneTextColumnHasNoPartsClass) {
  const StyledConversion styled(TableInColumns(1));
  EXPECT_THAT(styled.Tree(), Not(HasSubstr("MultiColumnTable")));
}

}  // namespace
