// The command line as a user runs it: Word's application, the module, the engine and the PDF
// library in one process, on the example document.
#include <gtest/gtest.h>

#include "tests/support/shell_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using test_support::BuildDir;
using test_support::Bytes;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

/// Converts with every swallowed error printed.
RunResult Convert(const std::string& source, const std::string& output) {
  return RunShell("VELLUMIX_ERRORS=1 " + Quoted(BuildDir() + "/vellumix") + " convert " + Quoted(source) +
                  " -o " + Quoted(output));
}

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vlmx-cli-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    source = folder / "report.docx";
    fs::copy_file(fs::path(VLMX_SOURCE_DIR) / "examples/report.docx", source);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
  fs::path source;
};

TEST_F(CommandLine, ConvertsTheExampleIntoATaggedPdfWithNoErrorSwallowed) {
  const std::string before = Bytes(source);
  const fs::path pdf = folder / "report.pdf";
  const RunResult run = Convert(source.string(), pdf.string());
  EXPECT_EQ(run.status, 0) << run.output;
  // Every unknown member, unbound slot and swallowed error would be a line of its own.
  EXPECT_EQ(run.output, "");
  ASSERT_TRUE(fs::exists(pdf));
  const RunResult check = RunShell("qpdf --check " + Quoted(pdf.string()));
  EXPECT_EQ(check.status, 0) << check.output;
  const RunResult info = RunShell("pdfinfo " + Quoted(pdf.string()));
  EXPECT_NE(info.output.find("Tagged:          yes"), std::string::npos) << info.output;
  const RunResult text = RunShell("pdftotext " + Quoted(pdf.string()) + " -");
  EXPECT_NE(text.output.find("Field Report: Spring Survey"), std::string::npos) << text.output;
  // A period keeps its text after the table of contents drew its glyph as leader dots.
  EXPECT_NE(text.output.find("after last year's flood."), std::string::npos) << text.output;
  EXPECT_EQ(Bytes(source), before) << "the source document was changed";
}

// The source document travels inside the PDF as it is on disk, on either route, in a name tree that
// other readers take without repairing it.
TEST_F(CommandLine, AttachesTheSourceDocumentUnchangedOnEitherRoute) {
  for (const std::string route : {"engine", "print"}) {
    const fs::path pdf = folder / (route + ".pdf");
    const RunResult run = RunShell(Quoted(BuildDir() + "/vellumix") + " convert " + Quoted(source.string()) +
                                   " -o " + Quoted(pdf.string()) + " --attach-source --route " + route);
    ASSERT_EQ(run.status, 0) << route << ": " << run.output;
    const RunResult check = RunShell("qpdf --check " + Quoted(pdf.string()));
    EXPECT_EQ(check.status, 0) << route << ": " << check.output;
    const fs::path attachment = folder / (route + "-attachment.docx");
    const RunResult shown = RunShell("qpdf --show-attachment=report.docx " + Quoted(pdf.string()) + " > " +
                                     Quoted(attachment.string()));
    EXPECT_EQ(shown.status, 0) << route << ": " << shown.output;
    EXPECT_TRUE(Bytes(attachment) == Bytes(source)) << route << ": the attachment is not the source document";
  }
}

TEST_F(CommandLine, RefusesToWriteOverTheSourceAndLeavesItAsItWas) {
  const std::string before = Bytes(source);
  const RunResult run = Convert(source.string(), source.string());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find(source.string()), std::string::npos) << run.output;
  EXPECT_EQ(Bytes(source), before);
}

TEST_F(CommandLine, ADocumentWordCannotOpenFailsWithItsCause) {
  const fs::path broken = folder / "broken.docx";
  std::ofstream(broken, std::ios::binary) << "not a zip file";
  const fs::path pdf = folder / "broken.pdf";
  const RunResult run = Convert(broken.string(), pdf.string());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("Word cannot open the document"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
