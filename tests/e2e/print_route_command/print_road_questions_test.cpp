// What a tagged print cannot follow, through `vellumix convert --route print`: tracked changes
// and two pages on one sheet are asked about, the command line answers yes and says so, and the
// PDF comes out untagged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/support/shell_run.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using test_support::BuildDir;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

class PrintRoadQuestions : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vlmx-print-questions-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  RunResult Convert(const build::DocxBuilder& document, const std::string& options = "") const {
    const fs::path source = folder_ / "notes.docx";
    std::ofstream(source, std::ios::binary) << document.Bytes();
    return RunShell(Quoted(BuildDir() + "/vellumix") + " convert --route print " + options + " " +
                    Quoted(source.string()) + " -o " + Quoted(Pdf()));
  }
  std::string Pdf() const { return (folder_ / "notes.pdf").string(); }

  fs::path folder_;
};

TEST_F(PrintRoadQuestions, TrackedChangesAndTwoPagesOnOneSheetAreAskedAboutAndTheOutputIsUntagged) {
  struct Case {
    const char* name;
    build::DocxBuilder document;
    const char* question;  ///< Part of the question's text.
  };
  const Case cases[] = {
      {"tracked changes", build::DocxBuilder().Paragraph("Field ", build::Inserted("notes")),
       "tracked changes"},
      {"two pages on one sheet", build::DocxBuilder().Settings("<w:printTwoOnOne/>").Paragraph("Field notes"),
       "sheet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult run = Convert(c.document);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("answered yes"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.question), std::string::npos) << run.output;
    const RunResult info = RunShell("pdfinfo " + Quoted(Pdf()));
    EXPECT_NE(info.output.find("Tagged:          no"), std::string::npos) << info.output;
    EXPECT_NE(RunShell("pdftotext " + Quoted(Pdf()) + " -").output.find("Field"), std::string::npos);
  }
}

TEST_F(PrintRoadQuestions, AnUntaggedOutputClaimsNoAccessibleConformanceAndSaysSo) {
  struct Case {
    const char* options;
    const char* claims;  ///< The conformance the XMP packet names, one line each.
  };
  const Case cases[] = {
      {"--pdfua", ""},
      {"--pdfua --pdfa 2a", "pdfaid:part 2\npdfaid:conformance B\n"},
  };
  const std::string claims =
      "/usr/bin/python3 -c \"import pikepdf, re, sys\n"
      "m = pikepdf.open(sys.argv[1]).Root.get('/Metadata')\n"
      "for k, v in re.findall(r'<(pdfu?aid:\\w+)>([^<]*)<', m.read_bytes().decode() if m is not None else "
      "''): "
      "print(k, v)\" ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const RunResult run =
        Convert(build::DocxBuilder().Paragraph("Field ", build::Inserted("notes")), c.options);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("PDF/UA: the PDF has no tags, so it does not claim PDF/UA"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("has no title"), std::string::npos) << run.output;
    EXPECT_EQ(RunShell(claims + Quoted(Pdf())).output, c.claims);
  }
}

TEST_F(PrintRoadQuestions, APlainDocumentIsAskedNothingAndComesOutTagged) {
  const RunResult run = Convert(build::DocxBuilder().Paragraph("Field notes"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("answered yes"), std::string::npos) << run.output;
  EXPECT_NE(RunShell("pdfinfo " + Quoted(Pdf())).output.find("Tagged:          yes"), std::string::npos);
}

}  // namespace
