// Table header cells through `vellumix convert --route print`: the cells of a heading row and
// those the table's look marks are TH and say what they head, as PDF/UA asks of every TH.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "standins/document/builder/docx_builder.h"
#include "tests/support/command_line_run.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

/// One line per table cell of the tag tree: its type and, for a header cell, its scope.
std::string CellLines(const std::string& pdf) {
  std::istringstream lines(RunShell("pdfinfo -struct " + Quoted(pdf) + " 2>/dev/null").output);
  std::string cells;
  for (std::string line; std::getline(lines, line);) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    line.erase(0, start);
    if (line.starts_with("TH") || line.starts_with("TD"))
      cells += (cells.empty() ? "" : "\n") + line.substr(0, 2);
    if (line.starts_with("/Scope")) cells += " " + line;
  }
  return cells + "\n";
}

/// A two-column table of three rows, the first `headingRows` of them repeated as heading rows,
/// with `look` (a "w:tblLook" element, or nothing for the default look) in its properties.
std::string TwoColumnTable(int headingRows, const std::string& look) {
  const std::vector<std::vector<std::string>> rows = {{"Name", "Count"}, {"Apples", "3"}, {"Pears", "5"}};
  std::string xml = "<w:tbl><w:tblPr><w:tblW w:w=\"4000\" w:type=\"dxa\"/>" + look +
                    "</w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid>";
  for (size_t r = 0; r < rows.size(); ++r) {
    xml += "<w:tr>";
    if (static_cast<int>(r) < headingRows) xml += "<w:trPr><w:tblHeader/></w:trPr>";
    for (const std::string& text : rows[r])
      xml += "<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:t>" + text +
             "</w:t></w:r></w:p></w:tc>";
    xml += "</w:tr>";
  }
  return xml + "</w:tbl>";
}

constexpr const char* kNoHeaderLook = "<w:tblLook w:firstRow=\"0\" w:firstColumn=\"0\" w:lastColumn=\"0\"/>";
constexpr const char* kFirstColumnLook =
    "<w:tblLook w:firstRow=\"0\" w:firstColumn=\"1\" w:lastColumn=\"0\"/>";

// Heading rows head their columns; the table's look makes its first row head the columns and
// its first column head the rows. The print route decides as the engine route does, and no
// cell carries two scopes.
TEST(PrintRouteTableHeaders, HeaderCellsFollowHeadingRowsAndTheTableLookOnBothRoutes) {
  struct Case {
    const char* name;
    int headingRows;
    const char* look;
    const char* cells;
  };
  const std::string firstRowAndColumn =
      "TH /Scope /Column\nTH /Scope /Column\nTH /Scope /Row\nTD\nTH /Scope /Row\nTD\n";
  const Case cases[] = {
      {"one heading row, default look", 1, "", firstRowAndColumn.c_str()},
      {"no heading row, default look", 0, "", firstRowAndColumn.c_str()},
      {"one heading row, no header look", 1, kNoHeaderLook,
       "TH /Scope /Column\nTH /Scope /Column\nTD\nTD\nTD\nTD\n"},
      {"no heading row, no header look", 0, kNoHeaderLook, "TD\nTD\nTD\nTD\nTD\nTD\n"},
      {"first column only", 0, kFirstColumnLook,
       "TH /Scope /Row\nTD\nTH /Scope /Row\nTD\nTH /Scope /Row\nTD\n"},
      {"two heading rows, default look", 2, "",
       "TH /Scope /Column\nTH /Scope /Column\nTH /Scope /Column\nTH /Scope /Column\nTH /Scope /Row\nTD\n"},
  };
  const test_support::ScratchFolder folder("vlmx-print-headers");
  const fs::path source = folder / "table.docx";
  const std::string pdf = (folder / "table.pdf").string();
  for (const Case& c : cases) {
    test_support::WriteFile(
        source,
        build::DocxBuilder().RawBlock(TwoColumnTable(c.headingRows, c.look)).Paragraph("after").Bytes());
    for (const std::string route : {"print", "engine"}) {
      SCOPED_TRACE(std::string(c.name) + " on the " + route + " route");
      const RunResult run = test_support::RunConvert(source, pdf, "--route " + route);
      ASSERT_EQ(run.status, 0) << run.output;
      EXPECT_EQ(CellLines(pdf), c.cells);
    }
  }
}

}  // namespace
