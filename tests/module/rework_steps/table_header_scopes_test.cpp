// Header cells and their scopes, from the style options of the Word table.
#include "module/tagging/rework_steps/table_header_scopes.h"

#include "tests/module/rework_steps/rework_fixture.h"

namespace rework_test {
namespace {

using vlmx::ApplyTableHeaderScopes;
using vlmx::TableHeaderOptions;

// Cells turns a table into one string per row, so a whole expected table can be written as a short
// list. Tests on plain options need no Word document and do not call Open.
class TableHeaderScopesTest : public ReworkTest {
 protected:
  /// A table of `rows` rows of `columns` "TD" cells.
  pdf::Element NewTable(int rows, int columns) {
    const pdf::Element table = Add("Table");
    for (int r = 0; r < rows; ++r) {
      const pdf::Element row = Add("TR", table);
      for (int c = 0; c < columns; ++c) Add("TD", row);
    }
    return table;
  }

  /// Each row as its cells: "TD", or "TH/<scope>".
  std::vector<std::string> Cells(pdf::Element table) {
    std::vector<std::string> rows;
    for (const pdf::Element row : Kids(table)) {
      std::string text;
      for (const pdf::Element cell : Kids(row)) {
        if (!text.empty()) text += " ";
        text += TypeOf(cell);
        // A header cell without a scope would read "TH/", and one given its scope twice "TH/Row
        // Row", so both differ from the expected text.
        if (TypeOf(cell) == "TH") text += "/" + ScopesOf(cell);
      }
      rows.push_back(text);
    }
    return rows;
  }
};

struct ScopeCase {
  const char* name;
  // The three flags are, in order, heading rows, first column and last column.
  TableHeaderOptions options;
  // True for the part of a table after a page break. The heading row option then has no effect,
  // while the column options still apply.
  bool continued;
  std::vector<std::string> expected;
};

TEST_F(TableHeaderScopesTest, OptionsGiveTheCellsTheirScopes) {
  // Where heading row and first column meet, the heading row wins: the corner cell gets Column,
  // and only the rows below start with Row.
  const std::vector<ScopeCase> cases = {
      {"heading rows",
       {true, false, false},
       false,
       {"TH/Column TH/Column TH/Column", "TD TD TD", "TD TD TD"}},
      {"heading rows, continued part", {true, false, false}, true, {"TD TD TD", "TD TD TD", "TD TD TD"}},
      {"first column", {false, true, false}, false, {"TH/Row TD TD", "TH/Row TD TD", "TH/Row TD TD"}},
      {"last column", {false, false, true}, false, {"TD TD TH/Row", "TD TD TH/Row", "TD TD TH/Row"}},
      {"heading rows and first column",
       {true, true, false},
       false,
       {"TH/Column TH/Column TH/Column", "TH/Row TD TD", "TH/Row TD TD"}},
      {"first column, continued part",
       {false, true, false},
       true,
       {"TH/Row TD TD", "TH/Row TD TD", "TH/Row TD TD"}},
      {"no option", {false, false, false}, false, {"TD TD TD", "TD TD TD", "TD TD TD"}},
  };
  for (const ScopeCase& scopeCase : cases) {
    // The scopes are written into the table itself, so each case needs a fresh one.
    const pdf::Element table = NewTable(3, 3);
    ApplyTableHeaderScopes(pdfDocument, table, scopeCase.continued, scopeCase.options);
    EXPECT_EQ(Cells(table), scopeCase.expected) << scopeCase.name;
  }
}

TEST_F(TableHeaderScopesTest, ACellThatIsFirstAndLastIsTakenAsTheFirst) {
  const pdf::Element table = NewTable(2, 1);
  // With one column, the only cell of a row is both its first and its last. Only the last-column
  // option is set here.
  ApplyTableHeaderScopes(pdfDocument, table, false, {false, false, true});
  EXPECT_EQ(Cells(table), (std::vector<std::string>{"TH/Row", "TD"}));
}

/// A two-by-two table whose style look marks the heading row and the first column.
constexpr const char* kLookedTable =
    "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/>"
    "<w:tblLook w:firstRow=\"1\" w:firstColumn=\"1\" w:lastColumn=\"0\"/></w:tblPr>"
    "<w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid>"
    "<w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>b</w:t></w:r></w:p></w:tc></"
    "w:tr>"
    "<w:tr><w:tc><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>d</w:t></w:r></w:p></w:tc></"
    "w:tr>"
    "</w:tbl>";

TEST_F(TableHeaderScopesTest, TheWordTableDecidesAndANumberBeyondItChangesNothing) {
  // The paragraph in front shows that the number passed below counts tables, not blocks: the table
  // is the document's second block but its first table.
  vlmx::TaggingContext& tagging = Open(DocxBuilder().Paragraph("before").RawBlock(kLookedTable));

  const pdf::Element table = NewTable(2, 2);
  vlmx::UpdateTableHeaderScopes(tagging, table, 1, false);
  // The look sets firstRow and firstColumn, so the top row gets Column and the lower left cell
  // Row.
  EXPECT_EQ(Cells(table), (std::vector<std::string>{"TH/Column TH/Column", "TH/Row TD"}));

  const pdf::Element continued = NewTable(2, 2);
  vlmx::UpdateTableHeaderScopes(tagging, continued, 1, true);
  // As a continued part, the same Word table gives no heading row, so both rows start with a Row
  // header.
  EXPECT_EQ(Cells(continued), (std::vector<std::string>{"TH/Row TD", "TH/Row TD"}));

  const pdf::Element beyond = NewTable(2, 2);
  // The document has one table, so 2 is out of range. An error swallowed on the way would also
  // fail the test, as TearDown reports those recorded after Open.
  vlmx::UpdateTableHeaderScopes(tagging, beyond, 2, false);
  EXPECT_EQ(Cells(beyond), (std::vector<std::string>{"TD TD", "TD TD"}));
}

}  // namespace
}  // namespace rework_test
