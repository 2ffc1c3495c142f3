// Small documents through `vellumix convert --route print`, read back with other people's
// readers: a text box's table, comments, content running over page breaks, and links of every
// kind with tagging on and off.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "standins/document/builder/docx_builder.h"
#include "tests/support/line_numbered_documents.h"
#include "tests/support/shell_run.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using test_support::BuildDir;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

/// One line per annotation: its page, subtype, the text under a link or the contents of any
/// other, where its action leads (an address, a file's name, or a page and the text at the top of
/// the destination) and whether the structure tree refers to it.
constexpr const char* kAnnotationLines = R"(
def text(page, x0, top, width, height):
  out = subprocess.run(['pdftotext', '-f', str(page), '-l', str(page), '-x', str(int(x0)), '-y', str(int(top)),
    '-W', str(int(width) + 1), '-H', str(int(height) + 1), path, '-'], capture_output=True, text=True).stdout
  return ' '.join(out.split())
def page_of(ref):
  return [i for i, p in enumerate(pdf.pages, 1) if p.objgen == ref.objgen][0]
for n, p in enumerate(pdf.pages, 1):
  height = float(p.MediaBox[3])
  for a in p.get('/Annots', []):
    r = [float(v) for v in a.Rect]
    shown = text(n, r[0], height - r[3], r[2] - r[0], r[3] - r[1]) if a.Subtype == '/Link' else str(a.Contents)
    line = [str(n), str(a.Subtype)[1:], shown]
    action = a.get('/A')
    dest = a.get('/Dest') or (action.get('/D') if action is not None else None)
    if dest is not None:
      t = page_of(dest[0])
      line += ['-> page', str(t), text(t, 0, float(pdf.pages[t - 1].MediaBox[3]) - float(dest[3]), 612, 28)]
    elif action is not None and action.S == '/URI':
      line += ['->', str(action.URI)]
    elif action is not None and action.S == '/Launch':
      line += ['-> file', str(action.F.F).replace('\\', '/').split('/')[-1]]
    line.append('tagged' if '/StructParent' in a else 'untagged')
    print(' '.join(line))
)";

class PrintRouteDocuments : public ::testing::Test {
 protected:
  void SetUp() override {
    if (RunShell("/usr/bin/python3 -c 'import pikepdf'").status != 0)
      GTEST_SKIP() << "pikepdf is not installed";
    folder_ = fs::temp_directory_path() / ("vlmx-print-documents-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  /// Converts the package on the print route into Pdf(); true when the route succeeded.
  bool Convert(const std::string& docx, const std::string& options = "") {
    const fs::path source = folder_ / "document.docx";
    std::ofstream(source, std::ios::binary) << docx;
    const RunResult run = RunShell(Quoted(BuildDir() + "/vellumix") + " convert --route print " + options +
                                   " " + Quoted(source.string()) + " -o " + Quoted(Pdf()));
    EXPECT_EQ(run.status, 0) << run.output;
    return run.status == 0;
  }
  std::string Pdf() const { return (folder_ / "document.pdf").string(); }

  /// The structure tree with each element's text, as poppler reads it.
  std::string Tree() const {
    return RunShell("pdfinfo -struct-text " + Quoted(Pdf()) + " 2>/dev/null").output;
  }
  /// Runs a pikepdf script in which `pdf` is the converted document and `path` its file.
  std::string Python(const std::string& script) const {
    const fs::path file = folder_ / "read.py";
    std::ofstream(file) << "import pikepdf, subprocess\npath = " << Quoted(Pdf())
                        << "\npdf = pikepdf.open(path)\n"
                        << script;
    return RunShell("/usr/bin/python3 " + Quoted(file.string())).output;
  }
  std::string Annotations() const { return Python(kAnnotationLines); }

  fs::path folder_;
};

/// A floating text box holding a table with a heading row over a cell that spans both columns.
std::string TextBoxWithTable() {
  const auto cell = [](const std::string& text, const std::string& properties) {
    return "<w:tc><w:tcPr>" + properties + "</w:tcPr><w:p><w:r><w:t>" + text + "</w:t></w:r></w:p></w:tc>";
  };
  const std::string half = "<w:tcW w:w=\"2000\" w:type=\"dxa\"/>";
  const std::string table =
      "<w:tbl><w:tblPr><w:tblW w:w=\"4000\" w:type=\"dxa\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/>"
      "<w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr><w:trPr><w:tblHeader/></w:trPr>" +
      cell("Name", half) + cell("Value", half) + "</w:tr><w:tr>" +
      cell("Both columns", "<w:tcW w:w=\"4000\" w:type=\"dxa\"/><w:gridSpan w:val=\"2\"/>") +
      "</w:tr></w:tbl>";
  return "<w:p><w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"3\"><wp:positionH "
         "relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH><wp:positionV "
         "relativeFrom=\"page\"><wp:posOffset>4572000</wp:posOffset></wp:positionV><wp:extent cx=\"4572000\" "
         "cy=\"1828800\"/><wp:wrapNone/><wp:docPr id=\"7\" name=\"Text Box 7\"/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:cNvSpPr "
         "txBox=\"1\"/><wps:txbx><w:txbxContent>" +
         table +
         "<w:p/></w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor>"
         "</w:drawing></w:r><w:r><w:t>Body text.</w:t></w:r></w:p>";
}

TEST_F(PrintRouteDocuments, ATextBoxTableKeepsItsRowsAndCellsUnderTheTextBox) {
  ASSERT_TRUE(Convert(build::DocxBuilder().RawBlock(TextBoxWithTable()).Bytes()));
  const std::string tree = Tree();
  // The text box is role-mapped to "Div"; its heading row gives "TH", the merged cell spans both
  // columns and, first in its row under the default table look, heads that row.
  const std::vector<std::string> inOrder = {"P (block)\n    \"Body text.\"",
                                            "  Div\n",
                                            "    Table",
                                            "      TR",
                                            "TH:",
                                            "\"Name\"",
                                            "TH:",
                                            "\"Value\"",
                                            "      TR",
                                            "TH:",
                                            "/ColSpan 2",
                                            "/Scope /Row",
                                            "\"Both columns\""};
  size_t at = 0;
  for (const std::string& part : inOrder) {
    at = tree.find(part, at);
    ASSERT_NE(at, std::string::npos) << part << " in\n" << tree;
  }
}

TEST_F(PrintRouteDocuments, ACommentBecomesATextAnnotationWithItsText) {
  const std::string docx =
      build::DocxBuilder().Paragraph("Before ", build::Commented("Check this.", "marked"), " after.").Bytes();
  ASSERT_TRUE(Convert(docx, "--comments"));
  // At the start of the commented word, which follows "Before " on the first line.
  EXPECT_EQ(Python("for a in pdf.pages[0].Annots:\n"
                   "  print(str(a.Subtype), str(a.Contents), str(a.T), 72 < float(a.Rect[0]) < 140)\n"),
            "/Text Check this. Reviewer True\n");
  // With tagging on, the annotation has its own element in the tree.
  EXPECT_NE(Annotations().find("tagged"), std::string::npos) << Annotations();
  EXPECT_EQ(Annotations().find("untagged"), std::string::npos) << Annotations();
  EXPECT_NE(Tree().find("Annot"), std::string::npos) << Tree();
  ASSERT_TRUE(Convert(docx));
  EXPECT_EQ(Annotations(), "");
}

/// A table of contents, a web, a file and a bookmark link and a footnote on page 1; the heading
/// and the bookmark on page 2.
std::string LinksDocument() {
  const std::string toc =
      "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\">TOC \\o "
      "\"1-3\" \\h \\z \\u</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
      "<w:hyperlink w:anchor=\"_Toc1\"><w:r><w:t>Chapter one</w:t></w:r></w:hyperlink></w:p>"
      "<w:p><w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>";
  return build::DocxBuilder()
      .RawBlock(toc)
      .Paragraph(build::Hyperlink("https://example.org/page", "web"), " and ",
                 build::Hyperlink("other.docx", "file"), " and ", build::LinkToBookmark("spot", "bookmark"),
                 " and a note", build::Footnote("The note."), ".")
      .Paragraph(build::PageBreak())
      .Heading(1, build::Bookmarked("_Toc1", "Chapter one"))
      .Paragraph(build::Bookmarked("spot", "The spot."))
      .Bytes();
}

/// Short paragraphs, then a paragraph that runs from the first page onto the second, a numbered
/// list, a table with a heading row that runs onto the third page, and a last paragraph.
std::string ContentOverPageBreaks() {
  build::DocxBuilder builder;
  for (int i = 1; i <= 26; ++i) builder.Paragraph("Line " + std::to_string(i) + ".");
  std::string sentences;
  for (int i = 1; i <= 12; ++i) sentences += "Sentence " + std::to_string(i) + " of the long paragraph. ";
  builder.Paragraph(sentences);
  for (int i = 1; i <= 4; ++i) builder.ListItem(2, 0, "Item " + std::to_string(i));
  std::vector<std::vector<std::string>> rows{{"Name", "Count"}};
  for (int i = 1; i <= 30; ++i) rows.push_back({"Row " + std::to_string(i), std::to_string(i * 3)});
  return builder.Table(rows, 1).Paragraph("The end.").Bytes();
}

/// The texts of each paragraph element of a struct-text dump, one entry per element in tree order.
std::vector<std::vector<std::string>> ParagraphTexts(const std::string& tree) {
  std::vector<std::vector<std::string>> paragraphs;
  std::istringstream lines(tree);
  bool inParagraph = false;
  for (std::string line; std::getline(lines, line);) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line[start] == '/') continue;
    const size_t quote = line.find('"');
    if (quote == std::string::npos && line.find("(block)") != std::string::npos) {
      // Another block (a list label, a list body) ends the texts of the paragraph before it.
      inParagraph = line.find("P (block)") != std::string::npos;
      if (inParagraph) paragraphs.emplace_back();
    } else if (quote != std::string::npos && inParagraph) {
      paragraphs.back().push_back(line.substr(quote + 1, line.rfind('"') - quote - 1));
    }
  }
  return paragraphs;
}

/// The number of elements of a type in a struct-text dump.
int ElementCount(const std::string& tree, const std::string& type) {
  int count = 0;
  std::istringstream lines(tree);
  for (std::string line; std::getline(lines, line);) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line.compare(start, type.size(), type) != 0) continue;
    const std::string rest = line.substr(start + type.size());
    count += rest.empty() || rest[0] == ' ' || rest[0] == ':';
  }
  return count;
}

TEST_F(PrintRouteDocuments, ContentOverPageBreaksStaysOneElementEachInReadingOrder) {
  ASSERT_TRUE(Convert(ContentOverPageBreaks()));
  const std::vector<std::vector<std::string>> paragraphs = ParagraphTexts(Tree());
  std::vector<std::string> firsts;
  for (const auto& texts : paragraphs) firsts.push_back(texts.empty() ? "" : texts.front().substr(0, 11));
  std::vector<std::string> expected;
  for (int i = 1; i <= 26; ++i) expected.push_back(("Line " + std::to_string(i) + ".").substr(0, 11));
  expected.push_back("Sentence 1 ");
  // The bodies of the list items, without the space that their labels keep.
  for (int i = 1; i <= 4; ++i) expected.push_back("Item " + std::to_string(i));
  expected.insert(expected.end(), {"Name", "Count"});
  for (int i = 1; i <= 30; ++i)
    expected.insert(expected.end(), {"Row " + std::to_string(i), std::to_string(i * 3)});
  expected.push_back("The end.");
  ASSERT_EQ(firsts, expected);

  // The paragraph that the pages share takes content on each of its pages; the heading row
  // keeps the text of its first printing, and its repeat on the next page is not content.
  const auto& running = paragraphs[26];
  ASSERT_EQ(running.size(), 2u);
  EXPECT_EQ(running[0].substr(0, 34), "Sentence 1 of the long paragraph. ");
  EXPECT_EQ(running[1].substr(0, 35), "Sentence 10 of the long paragraph. ");
  EXPECT_EQ(paragraphs[31], (std::vector<std::string>{"Name"}));
  EXPECT_EQ(paragraphs[32], (std::vector<std::string>{"Count"}));
  // The list and the table keep their structure over the page breaks: one list of four items,
  // one table of 31 rows whose first row holds the two heading cells; under the default table
  // look the first cell of each of the 30 other rows heads its row.
  const std::string tree = Tree();
  EXPECT_EQ(ElementCount(tree, "L"), 1) << tree;
  EXPECT_EQ(ElementCount(tree, "LI"), 4) << tree;
  EXPECT_EQ(ElementCount(tree, "Table"), 1) << tree;
  EXPECT_EQ(ElementCount(tree, "TR"), 31) << tree;
  EXPECT_EQ(ElementCount(tree, "TH"), 32) << tree;
}

TEST_F(PrintRouteDocuments, EveryKindOfLinkLeadsToItsPlaceWithTaggingOnAndOff) {
  struct Case {
    const char* options;
    const char* tagged;
  };
  for (const Case& c : {Case{"", "tagged"}, Case{"--no-tags", "untagged"}}) {
    SCOPED_TRACE(c.options);
    ASSERT_TRUE(Convert(LinksDocument(), c.options));
    const std::string t = c.tagged;
    const std::string expected = "1 Link Chapter one -> page 2 Chapter one " + t +
                                 "\n"
                                 "1 Link web -> https://example.org/page " +
                                 t +
                                 "\n"
                                 "1 Link file -> file other.docx " +
                                 t +
                                 "\n"
                                 "1 Link bookmark -> page 2 The spot. " +
                                 t +
                                 "\n"
                                 "1 Link 1 -> page 1 1 The note. " +
                                 t + "\n";
    const std::string found = Annotations();
    // The tagged route makes the links page by page, the untagged one from the marker runs: the
    // order on the page may differ, the set may not.
    for (size_t start = 0; start < expected.size();) {
      const size_t end = expected.find('\n', start);
      const std::string line = expected.substr(start, end + 1 - start);
      EXPECT_NE(found.find(line), std::string::npos) << line << "in\n" << found;
      start = end + 1;
    }
    EXPECT_EQ(std::count(found.begin(), found.end(), '\n'), 5) << found;
    // A file link is measured from the PDF's folder, so the two can move together.
    EXPECT_EQ(Python("for a in pdf.pages[0].Annots:\n"
                     "  if a.get('/A') is not None and a.A.S == '/Launch': print(str(a.A.F.F))\n"),
              "other.docx\n");
  }
}

TEST_F(PrintRouteDocuments, LineNumbersArePrintedBesideTheirLinesAsArtifactsOutsideTheTree) {
  ASSERT_TRUE(Convert(test_support::EveryLineNumbered()));
  EXPECT_EQ(test_support::NumbersBesideWords(test_support::WordsOnPage(Pdf(), 1)),
            (std::vector<std::string>{"1 Alpha", "2 Beta", "3 Delta"}));
  const std::string tree = Tree();
  EXPECT_NE(tree.find("Delta"), std::string::npos) << tree;
  EXPECT_FALSE(test_support::HasNumberLine(tree)) << tree;

  ASSERT_TRUE(Convert(test_support::FifthLinesNumbered(70)));
  for (int page = 1; page <= 2; ++page) {
    const std::vector<test_support::PlacedWord> words = test_support::WordsOnPage(Pdf(), page);
    EXPECT_EQ(test_support::NumbersBesideWords(words), test_support::ExpectedFifthLineNumbers(words))
        << "page " << page;
  }
}

}  // namespace
