// Whole conversions through the command line: a cancel by Ctrl-C, and the warnings of what was
// substituted or stands in the way of PDF/UA.
#include <gtest/gtest.h>
#include <unistd.h>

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

TEST_F(Conversion, PdfUaWarnsOfWhatOnlyTheAuthorCanMend) {
  const std::string source = Write(build::DocxBuilder()
                                       .Heading(1, "First")
                                       .Paragraph(build::Picture(""))
                                       .Heading(3, "Too deep")
                                       .Paragraph("Body."));
  const Outcome outcome = Convert(source, "--pdfua");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(Count(outcome.errors, "warning"), Count(outcome.errors, "\n")) << outcome.errors;
  EXPECT_NE(outcome.errors.find("PDF/UA: the document has no title"), std::string::npos) << outcome.errors;
  EXPECT_NE(outcome.errors.find("PDF/UA: a picture has no description"), std::string::npos) << outcome.errors;
  EXPECT_NE(outcome.errors.find("PDF/UA: a heading of level 3 follows one of level 1"), std::string::npos)
      << outcome.errors;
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
