// Whole conversions through the command line: a cancel by Ctrl-C, and the warnings of what was
// substituted or stands in the way of PDF/UA.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/cli/run_vellumix.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using cli_test::Outcome;
using cli_test::RunVellumix;

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class Conversion : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vellumix-outcome-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Write(const build::DocxBuilder& builder) {
    const fs::path path = folder / "document.docx";
    std::ofstream(path, std::ios::binary) << builder.Bytes();
    return path.string();
  }
  Outcome Convert(const std::string& source, const std::string& options,
                  const std::string& environment = "") {
    return RunVellumix("convert '" + source + "' -o '" + Output() + "' " + options, environment);
  }
  std::string Output() const { return (folder / "document.pdf").string(); }

  fs::path folder;
};

TEST_F(Conversion, CtrlCCancelsThroughTheModuleAndLeavesNoPdfAndTheDocumentAsItWas) {
  const std::string source =
      Write(build::DocxBuilder()
                .Heading(1, "Cancelled")
                .Paragraph("A paragraph with ", build::Hyperlink("https://example.org", "a link"))
                .Paragraph("A note", build::Footnote("The note.")));
  const std::string before = Contents(source);
  for (const std::string percent : {"1", "60"}) {
    const Outcome outcome = Convert(source, "", "VELLUMIX_INTERRUPT_AT=" + percent);
    EXPECT_EQ(outcome.status, 130) << percent << ": " << outcome.errors;
    EXPECT_NE(outcome.errors.find("cancelled"), std::string::npos) << outcome.errors;
    EXPECT_FALSE(fs::exists(Output())) << percent;
    EXPECT_EQ(Contents(source), before) << percent;
  }
  // The same document converts when nobody interrupts.
  EXPECT_EQ(Convert(source, "").status, 0);
  EXPECT_TRUE(fs::exists(Output()));
}

// pdfinfo's page count of a PDF, or -1.
int32_t PdfPageCount(const std::string& pdf) {
  const std::string command = "pdfinfo '" + pdf + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  int32_t pages = -1;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) std::sscanf(line, "Pages: %d", &pages);
  pclose(pipe);
  return pages;
}

TEST_F(Conversion, APageRangeIsHeldAgainstThePagesOfTheDocument) {
  const std::string source = Write(build::DocxBuilder()
                                       .Paragraph("Page one")
                                       .Paragraph(build::PageBreak(), "Page two")
                                       .Paragraph(build::PageBreak(), "Page three"));
  struct Case {
    std::string pages;
    int status;
    int32_t pdfPages;  // -1: no PDF
    std::string message;
  };
  const Case cases[] = {
      {"2-3", 0, 2, ""},
      {"3", 0, 1, ""},
      {"2-9", 0, 2,
       "warning: " + source + ": --pages 2-9: the document has 3 pages, so only --pages 2-3 are converted"},
      {"4-5", 2, -1, source + ": --pages 4-5: the document has only 3 pages, so nothing was converted"},
      {"7", 2, -1, "--pages 7: the document has only 3 pages"},
  };
  for (const Case& c : cases) {
    fs::remove(Output());
    const Outcome outcome = Convert(source, "--pages " + c.pages);
    EXPECT_EQ(outcome.status, c.status) << c.pages << ": " << outcome.errors;
    EXPECT_EQ(PdfPageCount(Output()), c.pdfPages) << c.pages;
    if (c.message.empty()) {
      EXPECT_EQ(outcome.errors, "") << c.pages;
    } else {
      EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << c.pages << ": " << outcome.errors;
      EXPECT_EQ(Count(outcome.errors, "\n"), 1u) << outcome.errors;
    }
  }
}

/// A legacy text form field without a help text.
constexpr char kTextField[] =
    "<w:r><w:fldChar w:fldCharType=\"begin\"><w:ffData><w:name w:val=\"Name\"/><w:enabled/>"
    "<w:textInput/></w:ffData></w:fldChar></w:r><w:r><w:instrText> FORMTEXT </w:instrText></w:r>"
    "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>     </w:t></w:r>"
    "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";

TEST_F(Conversion, PdfUaWarnsOfWhatOnlyTheAuthorCanMend) {
  const std::string source = Write(build::DocxBuilder()
                                       .Heading(1, "First")
                                       .Paragraph(build::Picture(""))
                                       .Heading(3, "Too deep")
                                       .Paragraph("Body.")
                                       .Paragraph("Name: ", build::RawInline(kTextField)));
  const Outcome outcome = Convert(source, "--pdfua");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(Count(outcome.errors, "warning"), Count(outcome.errors, "\n")) << outcome.errors;
  EXPECT_NE(outcome.errors.find("PDF/UA: the document has no title"), std::string::npos) << outcome.errors;
  EXPECT_NE(outcome.errors.find("PDF/UA: a picture has no description"), std::string::npos) << outcome.errors;
  EXPECT_NE(outcome.errors.find("PDF/UA: a heading of level 3 follows one of level 1"), std::string::npos)
      << outcome.errors;
  EXPECT_NE(outcome.errors.find("PDF/UA: a form field has no tooltip"), std::string::npos) << outcome.errors;
}

TEST_F(Conversion, AnAccessibleDocumentGetsNoPdfUaWarning) {
  const std::string source = Write(build::DocxBuilder()
                                       .Title("A titled report")
                                       .Heading(1, "First")
                                       .Paragraph(build::Picture("A chart of the sales"))
                                       .Heading(2, "Second")
                                       .Paragraph("Body."));
  const Outcome outcome = Convert(source, "--pdfua");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(outcome.errors.find("PDF/UA"), std::string::npos) << outcome.errors;
}

TEST_F(Conversion, AFontThatIsNotInstalledIsNamedWithItsSubstitute) {
  const std::string source =
      Write(build::DocxBuilder().Paragraph(build::InFont("Quirkwood Grotesk", "Drawn with another face.")));
  const Outcome outcome = Convert(source, "");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_NE(outcome.errors.find("warning: " + source + ": the font \"Quirkwood Grotesk\" is not installed"),
            std::string::npos)
      << outcome.errors;
}

TEST_F(Conversion, AChartThatIsNotDrawnIsNamedWithItsPage) {
  const fs::path chart = fs::path(VLMX_SHARED_DIR) / "corpus/documents/powertools-HC043-Chart.docx";
  if (!fs::exists(chart)) GTEST_SKIP() << "the shared corpus is not here";
  const Outcome outcome = Convert(chart.string(), "");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_NE(outcome.errors.find("warning: " + chart.string() + ": page 1: a chart is not drawn"),
            std::string::npos)
      << outcome.errors;
}

}  // namespace
