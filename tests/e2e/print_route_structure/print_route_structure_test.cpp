// Headings, lists, tables and notes through `vellumix convert --route print`, compared as a
// readable dump of the tag tree that poppler reads back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "standins/document/builder/docx_builder.h"
#include "tests/support/page_painting.h"
#include "tests/support/shell_run.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using test_support::BuildDir;
using test_support::PagePainting;
using test_support::PaintingOutsideMarkedContent;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

class PrintRouteStructure : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vlmx-print-structure-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  /// Converts the package on the print route; the tag tree as Tree() shows it.
  std::string Convert(const std::string& docx, const std::string& options = "") {
    const fs::path source = folder_ / "document.docx";
    std::ofstream(source, std::ios::binary) << docx;
    const RunResult run = RunShell(Quoted(BuildDir() + "/vellumix") + " convert --route print " + options +
                                   Quoted(source.string()) + " -o " + Quoted(Pdf()));
    EXPECT_EQ(run.status, 0) << run.output;
    return Tree();
  }
  std::string Pdf() const { return (folder_ / "document.pdf").string(); }

  /// One line per element from the first "Sect" on, indented by depth below it, with its text
  /// in quotes; attributes, annotations' object numbers and the reader's warnings left out.
  std::string Tree() const {
    std::istringstream lines(RunShell("pdfinfo -struct-text " + Quoted(Pdf())).output);
    std::string tree;
    size_t sectionIndent = std::string::npos;
    for (std::string line; std::getline(lines, line);) {
      const size_t start = line.find_first_not_of(' ');
      if (start == std::string::npos || line[start] == '/' || line.starts_with("Syntax")) continue;
      if (sectionIndent == std::string::npos) {
        if (line.compare(start, std::string::npos, "Sect") != 0) continue;
        sectionIndent = start;
      }
      line.erase(0, std::min(start, sectionIndent));
      // An annotation's object number says nothing of the structure.
      const size_t object = line.find("Object ");
      if (object != std::string::npos) line.resize(object + 6);
      for (const std::string suffix : {":", " (block)", " (inline)"})
        if (line.size() >= suffix.size() &&
            line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0)
          line.resize(line.size() - suffix.size());
      tree += line + "\n";
    }
    return tree;
  }

  fs::path folder_;
};

TEST_F(PrintRouteStructure, HeadingsAndNestedListsKeepTheirLevelsWithEveryLabelInLbl) {
  // The space that separates a label from its text is the label's: the body starts at the text.
  const std::string tree = Convert(build::DocxBuilder()
                                       .Heading(1, "Chapter")
                                       .ListItem(2, 0, "First")
                                       .ListItem(2, 1, "Inner")
                                       .ListItem(2, 0, "Second")
                                       .Heading(2, "Section")
                                       .ListItem(1, 0, "Bullet")
                                       .Paragraph("After.")
                                       .Bytes());
  EXPECT_EQ(tree,
            "Sect\n"
            "  H1\n    \"Chapter\"\n"
            "  L\n"
            "    LI\n      Lbl\n        \"1. \"\n      LBody\n        P\n          \"First\"\n"
            "        L\n"
            "          LI\n            Lbl\n              \"1.1. \"\n"
            "            LBody\n              P\n                \"Inner\"\n"
            "    LI\n      Lbl\n        \"2. \"\n      LBody\n        P\n          \"Second\"\n"
            "  H2\n    \"Section\"\n"
            "  L\n"
            "    LI\n      Lbl\n        \"\xE2\x80\xA2 \"\n      LBody\n        P\n          \"Bullet\"\n"
            "  P\n    \"After.\"\n");
}

TEST_F(PrintRouteStructure, AnEmptyParagraphBetweenItemsKeepsTheirListWholeAndTextEndsIt) {
  const std::string tree = Convert(build::DocxBuilder()
                                       .ListItem(2, 0, "One")
                                       .Paragraph()
                                       .ListItem(2, 0, "Two")
                                       .Paragraph("Between.")
                                       .ListItem(2, 0, "Three")
                                       .Bytes());
  EXPECT_EQ(tree,
            "Sect\n"
            "  L\n"
            "    LI\n      Lbl\n        \"1. \"\n      LBody\n        P\n          \"One\"\n"
            "    LI\n      Lbl\n        \"2. \"\n      LBody\n        P\n          \"Two\"\n"
            "  P\n    \"Between.\"\n"
            "  L\n"
            "    LI\n      Lbl\n        \"3. \"\n      LBody\n        P\n          \"Three\"\n");
}

TEST_F(PrintRouteStructure, ATableKeepsItsRowsAndItsHeadingRowAsHeadingCells) {
  // Without a look of its own the table takes the default one: the first column heads its rows.
  const std::string tree =
      Convert(build::DocxBuilder().Table({{"Name", "Count"}, {"Apples", "3"}, {"Pears", "5"}}, 1).Bytes());
  EXPECT_EQ(tree,
            "Sect\n"
            "  Table\n"
            "    TR\n      TH\n        P\n          \"Name\"\n      TH\n        P\n          \"Count\"\n"
            "    TR\n      TH\n        P\n          \"Apples\"\n      TD\n        P\n          \"3\"\n"
            "    TR\n      TH\n        P\n          \"Pears\"\n      TD\n        P\n          \"5\"\n");
  // The borders are lines that no element claims: they are artifacts, not untagged content.
  const std::vector<PagePainting> pages = PaintingOutsideMarkedContent(Pdf());
  ASSERT_FALSE(pages.empty());
  for (const PagePainting& page : pages) EXPECT_EQ(page.outside, 0) << "page " << page.page;
}

/// A cell of one 2000-twip column holding one paragraph of `text`, empty when `text` is.
std::string Cell(const std::string& text, const std::string& properties = "") {
  const std::string run = text.empty() ? "" : "<w:r><w:t>" + text + "</w:t></w:r>";
  return "<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/>" + properties + "</w:tcPr><w:p>" + run +
         "</w:p></w:tc>";
}

/// A table of three 2000-twip columns whose look marks no header cells, so that every cell is TD.
std::string ThreeColumnTable(const std::string& rows) {
  return "<w:tbl><w:tblPr><w:tblW w:w=\"6000\" w:type=\"dxa\"/>"
         "<w:tblLook w:firstRow=\"0\" w:firstColumn=\"0\" w:lastColumn=\"0\"/></w:tblPr><w:tblGrid>"
         "<w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid>" +
         rows + "</w:tbl>";
}

const std::string kMergedDown = "<w:vMerge w:val=\"restart\"/>";
const std::string kMergedFromAbove = "<w:vMerge/>";

/// The lines of the PDF/UA check that report an irregular table ("7.2-43"); when
/// the shared tools are missing, none.
std::string IrregularTableFindings(const std::string& pdf) {
  const std::string rules = std::string(VLMX_SHARED_DIR) + "/tools/pdf-rules";
  if (!fs::exists(rules)) return "";
  std::istringstream lines(RunShell("/usr/bin/python3 " + Quoted(rules) + " --pdfua " + Quoted(pdf)).output);
  std::string findings;
  for (std::string line; std::getline(lines, line);)
    if (line.find("7.2-43") != std::string::npos) findings += line + "\n";
  return findings;
}

TEST_F(PrintRouteStructure, EmptyCellsAndRowsKeepTheirPlaceInTheTable) {
  // An empty cell in the first row, a second row that prints nothing, and a cell merged down
  // from the first row over the second.
  const std::string table = ThreeColumnTable(
      "<w:tr>" + Cell("a") + Cell("") + Cell("tall", kMergedDown) + "</w:tr><w:tr>" + Cell("") + Cell("") +
      Cell("", kMergedFromAbove) + "</w:tr><w:tr>" + Cell("b") + Cell("c") + Cell("d") + "</w:tr>");
  const std::string tree =
      Convert(build::DocxBuilder().RawBlock(table).Paragraph("after").Bytes(), "--pdfua ");
  const std::string empty = "      TD\n        P\n";
  EXPECT_EQ(tree,
            "Sect\n"
            "  Table\n"
            "    TR\n      TD\n        P\n          \"a\"\n" +
                empty + "      TD\n        P\n          \"tall\"\n" + "    TR\n" + empty + empty +
                "    TR\n      TD\n        P\n          \"b\"\n      TD\n        P\n          \"c\"\n"
                "      TD\n        P\n          \"d\"\n"
                "  P\n    \"after\"\n");
  EXPECT_EQ(IrregularTableFindings(Pdf()), "");
}

TEST_F(PrintRouteStructure, ACellMergedIntoARowWithoutCellsSpansOnlyTheRowsThereAre) {
  // The second row starts after two grid columns and holds nothing but the merged cell's
  // continuation, so it has no cell of its own.
  const std::string table = ThreeColumnTable("<w:tr>" + Cell("a") + Cell("b") + Cell("tall", kMergedDown) +
                                             "</w:tr><w:tr><w:trPr><w:gridBefore w:val=\"2\"/></w:trPr>" +
                                             Cell("", kMergedFromAbove) + "</w:tr>");
  const std::string tree =
      Convert(build::DocxBuilder().RawBlock(table).Paragraph("after").Bytes(), "--pdfua ");
  EXPECT_EQ(tree,
            "Sect\n"
            "  Table\n"
            "    TR\n      TD\n        P\n          \"a\"\n      TD\n        P\n          \"b\"\n"
            "      TD\n        P\n          \"tall\"\n"
            "  P\n    \"after\"\n");
  EXPECT_EQ(IrregularTableFindings(Pdf()), "");
}

TEST_F(PrintRouteStructure, EachNoteHoldsItsParagraphsUnderOneNoteElement) {
  // "Footnote" and "Endnote" are role-mapped to "Note", which the reader shows; each reference
  // is a link whose annotation is its object kid.
  const std::string tree = Convert(build::DocxBuilder()
                                       .Paragraph("Text", build::Footnote("The note."), ".")
                                       .Paragraph("More", build::Endnote("The end note."), ".")
                                       .Bytes());
  EXPECT_EQ(tree,
            "Sect\n"
            "  P\n    \"Text\"\n    Link\n      Span\n        \"1\"\n      Object\n    \".\"\n"
            "  P\n    \"More\"\n    Link\n      Span\n        \"i\"\n      Object\n    \".\"\n"
            "  Note <note-1>\n    P\n      Span\n        \"1\"\n      \" The note.\"\n"
            "  Note <note-2>\n    P\n      Span\n        \"i\"\n      \" The end note.\"\n");
}

TEST_F(PrintRouteStructure, ALinkAnnotationIsDescribedByTheTextItShows) {
  Convert(build::DocxBuilder()
              .Paragraph("See ", build::Hyperlink("https://example.org/page", "the page"), " and a note",
                         build::Footnote("The note."), ".")
              .Bytes());
  // A note reference reads as Word's control character 0x02; its link is described by the
  // number printed.
  const fs::path script = folder_ / "contents.py";
  std::ofstream(script)
      << "import pikepdf, sys\npdf = pikepdf.open(sys.argv[1])\nfor a in pdf.pages[0].Annots:\n"
         "  print(repr(str(a.get('/Contents', '(none)'))))\n";
  const std::string contents =
      RunShell("/usr/bin/python3 " + Quoted(script.string()) + " " + Quoted(Pdf())).output;
  EXPECT_EQ(contents, "'the page'\n'1'\n");
}

/// A floating text box at a place on the page (EMU) holding one paragraph.
std::string TextBox(int id, int x, int y, int width, int height, const std::string& text) {
  const std::string place =
      "<wp:positionH relativeFrom=\"page\"><wp:posOffset>" + std::to_string(x) +
      "</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"page\"><wp:posOffset>" + std::to_string(y) +
      "</wp:posOffset></wp:positionV>";
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"" + std::to_string(id) + "\">" + place +
         "<wp:extent cx=\"" + std::to_string(width) + "\" cy=\"" + std::to_string(height) +
         "\"/><wp:wrapNone/><wp:docPr id=\"" + std::to_string(id) + "\" name=\"Text Box " +
         std::to_string(id) +
         "\"/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:cNvSpPr txBox=\"1\"/><wps:txbx><w:txbxContent><w:p><w:r><w:t>" +
         text +
         "</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic>"
         "</wp:anchor></w:drawing></w:r>";
}

TEST_F(PrintRouteStructure, TheTextOfOverlappingTextBoxesStaysInItsOwnParagraph) {
  // The second box lies over the ends of the first one's lines: the raster shows the second box
  // there, the comparison print each run's own paragraph.
  const std::string first =
      "The first box holds a sentence long enough to run under the second box twice over.";
  const std::string second = "Second box.";
  constexpr int kInch = 914400;
  const std::string tree =
      Convert(build::DocxBuilder()
                  .RawBlock("<w:p>" + TextBox(5, kInch, 2 * kInch, 4 * kInch, kInch, first) +
                            TextBox(6, 4 * kInch, 2 * kInch, 2 * kInch, kInch / 2, second) +
                            "<w:r><w:t>Body.</w:t></w:r></w:p>")
                  .Bytes());
  EXPECT_NE(tree.find("P\n    \"" + first + "\"\n"), std::string::npos) << tree;
  EXPECT_NE(tree.find("P\n    \"" + second + "\"\n"), std::string::npos) << tree;
}

}  // namespace
