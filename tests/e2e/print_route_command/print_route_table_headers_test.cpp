// Table header cells through `vellumix convert --route print`: the cells of a heading row are TH
// and say that they head their columns, as PDF/UA asks of every TH.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "standins/document/builder/docx_builder.h"
#include "tests/support/shell_run.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using test_support::BuildDir;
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

TEST(PrintRouteTableHeaders, HeadingRowCellsHeadTheirColumns) {
  struct Case {
    const char* name;
    int headingRows;
    const char* cells;
  };
  const Case cases[] = {
      {"one heading row", 1, "TH /Scope /Column\nTH /Scope /Column\nTD\nTD\nTD\nTD\n"},
      {"no heading row", 0, "TD\nTD\nTD\nTD\nTD\nTD\n"},
  };
  const fs::path folder = fs::temp_directory_path() / ("vlmx-print-headers-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string pdf = (folder / "table.pdf").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(folder / "table.docx", std::ios::binary)
        << build::DocxBuilder()
               .Table({{"Name", "Count"}, {"Apples", "3"}, {"Pears", "5"}}, c.headingRows)
               .Bytes();
    const RunResult run = RunShell(Quoted(BuildDir() + "/vellumix") + " convert --route print " +
                                   Quoted((folder / "table.docx").string()) + " -o " + Quoted(pdf));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(CellLines(pdf), c.cells);
  }
  fs::remove_all(folder);
}

}  // namespace
