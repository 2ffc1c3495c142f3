// Tables that a page break cuts keep the dynamic view: the rework gives the Table Word's rows,
// which the styling then finds again in the table's HTML.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/tagged_route/tagged_route.h"

namespace tagged_route {
namespace {

using standins::document::build::DocxBuilder;

/// "TR count, dynamic view kept or not" of the file's one Table.
std::string RowsAndView(const std::string& pdf) {
  return Python(pdf,
                "rows, styled = 0, False\n"
                "def walk(e):\n"
                "  global rows, styled\n"
                "  if str(e.get('/S')) == '/TR': rows += 1\n"
                "  a = e.get('/A')\n"
                "  for o in (a if isinstance(a, pikepdf.Array) else [a]):\n"
                "    if isinstance(o, pikepdf.Dictionary) and str(o.get('/O')).startswith('/CSS'): styled = "
                "True\n"
                "  k = e.get('/K')\n"
                "  for kid in (k if isinstance(k, pikepdf.Array) else [k]):\n"
                "    if isinstance(kid, pikepdf.Dictionary) and '/S' in kid: walk(kid)\n"
                "walk(pdf.Root.StructTreeRoot)\n"
                "print(rows, 'styled' if styled else 'plain')\n")
      .output;
}

std::vector<std::vector<std::string>> NumberedRows(int count, int columns) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= count; ++i)
    rows.emplace_back(static_cast<size_t>(columns), "row " + std::to_string(i));
  return rows;
}

/// Text for several lines of a narrow cell, so that rows are cut at a page's foot.
constexpr const char* kLongText =
    " and words enough to fill a narrow cell for several lines, so that a page break falls inside"
    " one of the rows and cuts it, with some more words after that for good measure";

class SplitTables : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  }
  TaggedRoute route_;
};

// The filler moves the table's top down line by line, so that once only its two heading rows fit
// above the page's foot: they go to the next page with the first row under them.
TEST_F(SplitTables, TwoHeadingRowsAtThePageFootKeepTheView) {
  for (int fillers = 26; fillers < 30; ++fillers) {
    SCOPED_TRACE(fillers);
    DocxBuilder builder;
    for (int i = 0; i < fillers; ++i) builder.Paragraph("filler " + std::to_string(i));
    builder.Table(NumberedRows(30, 3), 2).Paragraph("after");
    ASSERT_EQ(route_.Convert(builder.Bytes()), 0);
    EXPECT_EQ(RowsAndView(route_.Pdf()), "30 styled\n");
  }
}

// Two first columns merged over every three rows leave two covered cells in a row; the walk
// passes over them to the row's own cell, whose lines a page break cuts.
TEST_F(SplitTables, CoveredCellsOverSeveralPagesKeepTheView) {
  std::string rows;
  for (int i = 0; i < 30; ++i) {
    const std::string merge = i % 3 == 0 ? "<w:vMerge w:val=\"restart\"/>" : "<w:vMerge/>";
    const std::string first = i % 3 == 0 ? "<w:r><w:t>group</w:t></w:r>" : "";
    const std::string merged = "<w:tc><w:tcPr>" + merge + "</w:tcPr><w:p>" + first + "</w:p></w:tc>";
    rows += "<w:tr>" + merged + merged + "<w:tc><w:p><w:r><w:t>row " + std::to_string(i + 1) + kLongText +
            "</w:t></w:r></w:p></w:tc></w:tr>";
  }
  DocxBuilder builder;
  builder.Paragraph("before")
      .RawBlock(
          "<w:tbl><w:tblPr/><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/>"
          "<w:gridCol w:w=\"2000\"/></w:tblGrid>" +
          rows + "</w:tbl>")
      .Paragraph("after");
  ASSERT_EQ(route_.Convert(builder.Bytes()), 0);
  EXPECT_EQ(RowsAndView(route_.Pdf()), "30 styled\n");
}

}  // namespace
}  // namespace tagged_route
