// The marking of `vellumix convert` as a user meets it: what the document's headers, footers and
// styles become in the PDF, with every swallowed error printed.
#include <gtest/gtest.h>

#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/support/corpus_documents.h"
#include "tests/support/shell_run.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using test_support::BuildDir;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

constexpr char kRegistryHeader[] = "Windows Registry Editor Version 5.00\n\n";
constexpr char kFeatureStateKey[] =
    "[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Orvel Pendrix\\QX\\FeatureState]\n";

/// Two fragments one after the other.
build::Fragment Joined(build::Fragment first, build::Fragment second) {
  return build::Fragment([=](build::BuildState& state) { return first.write(state) + second.write(state); });
}

class MarkingCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vlmx-marking-" + std::to_string(::getpid()));
    fs::create_directories(folder / "config/vellumix");
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path Write(const std::string& name, const build::DocxBuilder& builder) const {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << builder.Bytes();
    return path;
  }
  /// The user's registry settings, as the .reg file in the configuration folder.
  void Registry(const std::string& content) const {
    std::ofstream(folder / "config/vellumix/settings.reg") << kRegistryHeader << content;
  }
  /// Converts with every swallowed error printed; the PDF goes to OUT.pdf in the folder.
  RunResult Convert(const fs::path& source, const std::string& out, const std::string& options = "") const {
    return RunShell("XDG_CONFIG_HOME=" + Quoted((folder / "config").string()) + " VELLUMIX_ERRORS=1 " +
                    Quoted(BuildDir() + "/vellumix") + " convert " + Quoted(source.string()) + " -o " +
                    Quoted((folder / (out + ".pdf")).string()) + " " + options);
  }
  std::string Text(const std::string& out) const {
    return RunShell("pdftotext " + Quoted((folder / (out + ".pdf")).string()) + " -").output;
  }
  /// The structure tree of OUT.pdf with its text, as poppler reads it.
  std::string StructureText(const std::string& out) const {
    return RunShell("pdfinfo -struct-text " + Quoted((folder / (out + ".pdf")).string()) + " 2>/dev/null")
        .output;
  }

  fs::path folder;
};

// With the name-field flag on, a footer's FILENAME field goes before the print and its PAGE field
// stays; without the flag nothing is deleted. The document has no first-page or even-page
// footer, which must not end the removal early.
TEST_F(MarkingCommand, TheNameFieldFlagDeletesFileNameFieldsOfFootersOnly) {
  const fs::path source =
      Write("ledger.docx", build::DocxBuilder()
                               .Paragraph("Quarterly ledger")
                               .Footer(Joined(build::Field(" FILENAME ", "ledger.docx"),
                                              Joined(" page ", build::Field(" PAGE ", "1")))));
  const RunResult plain = Convert(source, "plain");
  ASSERT_EQ(plain.status, 0) << plain.output;
  EXPECT_EQ(plain.output, "");
  EXPECT_NE(Text("plain").find("ledger.docx"), std::string::npos) << Text("plain");

  Registry(std::string(kFeatureStateKey) + "\"QXSV_10504\"=dword:00000001\n");
  const RunResult flagged = Convert(source, "flagged");
  ASSERT_EQ(flagged.status, 0) << flagged.output;
  EXPECT_EQ(flagged.output, "");
  const std::string text = Text("flagged");
  EXPECT_EQ(text.find("ledger.docx"), std::string::npos) << text;
  EXPECT_NE(text.find("page 1"), std::string::npos) << text;
}

/// The PDF's outline, one "level title" line per entry in order.
std::string OutlineOf(const fs::path& pdf) {
  return RunShell("qpdf --json=2 --json-key=outlines " + Quoted(pdf.string()) +
                  " | python3 -c 'import json,sys\n"
                  "def walk(items, level):\n"
                  "  for item in items:\n"
                  "    print(level, item[\"title\"]); walk(item[\"kids\"], level + 1)\n"
                  "walk(json.load(sys.stdin)[\"outlines\"], 1)'")
      .output;
}

// A custom style with an outline level is a heading to the add-in once the marking has listed
// the document's styles: its paragraph in a table cell, which the engine does not outline, becomes
// a bookmark too.
TEST_F(MarkingCommand, CustomHeadingStylesBecomeBookmarks) {
  const fs::path source =
      Write("chapters.docx",
            build::DocxBuilder()
                .Style("<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"Chapter\">"
                       "<w:name w:val=\"Chapter\"/><w:basedOn w:val=\"Normal\"/>"
                       "<w:pPr><w:outlineLvl w:val=\"0\"/></w:pPr></w:style>")
                .StyledParagraph("Chapter", {"The river"})
                .RawBlock("<w:tbl><w:tblGrid><w:gridCol w:w=\"4000\"/></w:tblGrid><w:tr><w:tc><w:p>"
                          "<w:pPr><w:pStyle w:val=\"Chapter\"/></w:pPr><w:r><w:t>The weir</w:t></w:r>"
                          "</w:p></w:tc></w:tr></w:tbl>")
                .Heading(2, "Its banks")
                .Paragraph("Willows grow along it."));
  const RunResult run = Convert(source, "chapters");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "");
  // The engine outlines the paragraphs outside tables; the one in a table is the marking's, and
  // follows them.
  EXPECT_EQ(OutlineOf(folder / "chapters.pdf"), "1 The river\n2 Its banks\n1 The weir\n");
}

// A file may define the built-in heading styles without their outline level; they are headings
// all the same, and outlined on both routes.
TEST_F(MarkingCommand, BuiltInHeadingStylesAreHeadingsWithoutAWrittenOutlineLevel) {
  const fs::path source =
      Write("plain-headings.docx",
            build::DocxBuilder()
                .Style("<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
                       "<w:basedOn w:val=\"Normal\"/><w:rPr><w:b/></w:rPr></w:style>")
                .Style("<w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/>"
                       "<w:basedOn w:val=\"Normal\"/><w:rPr><w:i/></w:rPr></w:style>")
                .Heading(1, "Survey")
                .Heading(2, "Sites")
                .Paragraph("Four sites were counted."));
  for (const std::string route : {"engine", "print"}) {
    const RunResult run = Convert(source, route, "--route " + route);
    ASSERT_EQ(run.status, 0) << route << ": " << run.output;
    EXPECT_EQ(OutlineOf(folder / (route + ".pdf")), "1 Survey\n2 Sites\n") << route;
  }
}

// --bookmarks gives the add-in user's choice: the headings (the default), the
// document's own bookmarks under a root entry, both, or none.
TEST_F(MarkingCommand, TheBookmarkChoiceDecidesWhatBecomesTheOutline) {
  const fs::path source = Write("marked.docx", build::DocxBuilder()
                                                   .Heading(1, "Survey")
                                                   .Paragraph(build::Bookmarked("Sites", "Four sites"))
                                                   .Paragraph("Counted in spring."));
  const struct {
    std::string options;
    std::string outline;
  } cases[] = {
      {"", "1 Survey\n"},
      {"--bookmarks word", "1 Bookmarks\n2 Sites\n"},
      {"--bookmarks headings,word", "1 Survey\n1 Bookmarks\n2 Sites\n"},
      {"--bookmarks none", ""},
  };
  for (const auto& choice : cases) {
    const RunResult run = Convert(source, "marked", choice.options);
    ASSERT_EQ(run.status, 0) << choice.options << ": " << run.output;
    EXPECT_EQ(run.output, "") << choice.options;
    EXPECT_EQ(OutlineOf(folder / "marked.pdf"), choice.outline) << choice.options;
  }
  EXPECT_NE(Convert(source, "marked", "--bookmarks styles").status, 0) << "an unknown choice is refused";
}

// The equation markers bound the field: the rest of the paragraph follows its ruby in reading
// order. On the engine route the ruby ends with the field; on the print route the marker after
// the field leaves the base for the ruby itself, as the run-span builder does.
TEST_F(MarkingCommand, EquationMarkersBoundOnlyTheField) {
  const fs::path source = Write(
      "equation.docx", build::DocxBuilder().Paragraph("Area in m", build::Field(" EQ \\s\\up8(2) ", "2"),
                                                      " and then the rest of the sentence."));
  for (const std::string route : {"engine", "print"}) {
    const RunResult run = Convert(source, route, "--route " + route);
    ASSERT_EQ(run.status, 0) << route << ": " << run.output;
    EXPECT_EQ(run.output, "") << route;
    const std::string tree = StructureText(route);
    const size_t ruby = tree.find("Ruby (inline)");
    const size_t rest = tree.find("\" and then the rest of the sentence.\"");
    ASSERT_NE(ruby, std::string::npos) << route << "\n" << tree;
    ASSERT_NE(rest, std::string::npos) << route << "\n" << tree;
    EXPECT_LT(ruby, rest) << route << "\n" << tree;
    if (route == "print") continue;
    // The rest stands beside the ruby, at its indentation, not inside it.
    const size_t rubyLine = tree.rfind('\n', ruby) + 1;
    const size_t restLine = tree.rfind('\n', rest) + 1;
    EXPECT_EQ(rest - restLine, ruby - rubyLine) << route << "\n" << tree;
  }
}

// A text box that ends in an empty paragraph: Word's range of the box counts that paragraph as the
// engine's tags do, so neither route reports a missing paragraph, and the box's text is kept.
TEST_F(MarkingCommand, ATextBoxEndingInAnEmptyParagraphConvertsWithNoErrorReported) {
  const fs::path source =
      Write("box.docx",
            build::DocxBuilder()
                .Paragraph("Before the box ", build::TextBoxOfParagraphs({"Boxed words", "More words", ""}))
                .Paragraph("After the box."));
  for (const std::string route : {"engine", "print"}) {
    const RunResult run = Convert(source, route, "--route " + route);
    EXPECT_EQ(run.status, 0) << route << ": " << run.output;
    EXPECT_EQ(run.output, "") << route;
    const std::string tree = StructureText(route);
    EXPECT_NE(tree.find("Boxed words"), std::string::npos) << route << "\n" << tree;
    EXPECT_NE(tree.find("More words"), std::string::npos) << route << "\n" << tree;
  }
}

// Documents that lack stories, name linked styles in another language, link pictures to the web
// or carry first-page headers: each converts on both routes with nothing swallowed as a fault.
TEST_F(MarkingCommand, SoundCorpusDocumentsConvertWithNoErrorReported) {
  if (test_support::CorpusDocuments().empty()) GTEST_SKIP() << "no shared corpus";
  const fs::path corpus = fs::path(VLMX_SHARED_DIR) / "corpus" / "documents";
  for (const char* name : {"docling-docx_page_header_footer_first_page.docx", "poi-bug65649.docx",
                           "powertools-HC060-Image-with-Hyperlink.docx", "mammoth-footnotes.docx"}) {
    for (const std::string route : {"engine", "print"}) {
      const RunResult run = Convert(corpus / name, route, "--route " + route);
      EXPECT_EQ(run.status, 0) << name << " " << route << ": " << run.output;
      EXPECT_EQ(run.output, "") << name << " " << route;
    }
  }
}

}  // namespace
