// Comments through `vellumix convert --route print --comments`, with and without PDF/A: the
// commented text keeps its place in the tag tree, and the marks that find comments on the
// printed page do not reach the PDF's text.
#include <gtest/gtest.h>
#include <unistd.h>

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

/// The contents of each text annotation, page by page.
constexpr const char* kCommentNotes = R"(
import pikepdf, sys
pdf = pikepdf.open(sys.argv[1])
for n, page in enumerate(pdf.pages, 1):
  print(n, [str(a.Contents) for a in page.get('/Annots', []) if a.Subtype == '/Text'])
)";

class PrintRouteComments : public ::testing::Test {
 protected:
  void SetUp() override {
    if (RunShell("/usr/bin/python3 -c 'import pikepdf'").status != 0)
      GTEST_SKIP() << "pikepdf is not installed";
    folder_ = fs::temp_directory_path() / ("vlmx-print-comments-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    std::ofstream(folder_ / "notes.py") << kCommentNotes;
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Convert(const std::string& docx, const std::string& options) const {
    const fs::path source = folder_ / "review.docx";
    std::ofstream(source, std::ios::binary) << docx;
    const RunResult run = RunShell(Quoted(BuildDir() + "/vellumix") + " convert --route print --comments " +
                                   options + " " + Quoted(source.string()) + " -o " + Quoted(Pdf()));
    ASSERT_EQ(run.status, 0) << run.output;
  }
  std::string Pdf() const { return (folder_ / "review.pdf").string(); }
  std::string Notes() const {
    return RunShell("/usr/bin/python3 " + Quoted((folder_ / "notes.py").string()) + " " + Quoted(Pdf()))
        .output;
  }
  std::string Text() const { return RunShell("pdftotext " + Quoted(Pdf()) + " -").output; }
  /// The elements from the first "Sect" on with their texts, one per line, without indents;
  /// an annotation's object number left out.
  std::string Tree() const {
    std::istringstream lines(RunShell("pdfinfo -struct-text " + Quoted(Pdf()) + " 2>/dev/null").output);
    std::string tree;
    bool inSection = false;
    for (std::string line; std::getline(lines, line);) {
      const size_t start = line.find_first_not_of(' ');
      if (start == std::string::npos || line[start] == '/') continue;
      line.erase(0, start);
      inSection = inSection || line == "Sect";
      if (!inSection) continue;
      if (line.starts_with("Object ")) line = "Object";
      tree += line + "\n";
    }
    return tree;
  }

  fs::path folder_;
};

TEST_F(PrintRouteComments, CommentedTextStaysInItsParagraphWithAndWithoutPdfA) {
  const std::string docx = build::DocxBuilder()
                               .Paragraph("Before ", build::Commented("Check this.", "marked"), " after.")
                               .Paragraph("Second ", build::Commented("And this.", "line"), ".")
                               .Bytes();
  struct Case {
    const char* options;
    const char* tree;  ///< PDF/A has no "Annot" element: the comment's text stays in its paragraph.
  };
  const Case cases[] = {
      {"",
       "Sect\nP (block)\n\"Before \"\nAnnot (inline)\nObject\n\"marked\"\n\" after.\"\n"
       "P (block)\n\"Second \"\nAnnot (inline)\nObject\n\"line\"\n\".\"\n"},
      {"--pdfa 2a", "Sect\nP (block)\n\"Before marked after.\"\nP (block)\n\"Second line.\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    Convert(docx, c.options);
    EXPECT_EQ(Tree(), c.tree);
    const std::vector<PagePainting> pages = PaintingOutsideMarkedContent(Pdf());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].marked);
    EXPECT_EQ(pages[0].outside, 0);
    EXPECT_EQ(Notes(), "1 ['Check this.', 'And this.']\n");
    EXPECT_EQ(Text().find("after.\nC"), std::string::npos) << Text();
    EXPECT_NE(Text().find("Before marked after.\nSecond line.\n"), std::string::npos) << Text();
  }
}

}  // namespace
