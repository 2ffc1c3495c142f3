// `vellumix convert --route print` as a user runs it: the document marked, printed twice and
// tagged, the output written only when the route succeeded.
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

// The tests run the built program on a private copy of the example report, which lets them
// overwrite or compare the source freely. SetUp prepares the folder and paths, Convert produces
// the output, and LeftOver then shows whether the route cleaned up after itself.
class PrintRouteCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart; tests within one process share the name
    // and rely on TearDown to empty it.
    folder = fs::temp_directory_path() / ("vlmx-print-route-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    source = folder / "report.docx";
    // copy_file without options throws if the target exists, so a folder that was not removed
    // would stop the next test here.
    fs::copy_file(fs::path(VLMX_SOURCE_DIR) / "examples/report.docx", source);
    pdf = folder / "report.pdf";
  }
  void TearDown() override { fs::remove_all(folder); }

  RunResult Convert(const std::string& options) const {
    return RunShell(Quoted(BuildDir() + "/vellumix") + " convert --route print " + options + " " +
                    Quoted(source.string()) + " -o " + Quoted(pdf.string()));
  }
  /// Files of the folder besides the source and the output: the prints must not stay behind.
  int LeftOver() const {
    int count = 0;
    // Each comparison adds 0 or 1, and a missing output changes nothing: source alone, or source
    // and PDF, gives 0, and one stray print gives 1. The listing is not recursive, so a subfolder
    // counts once.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      count += entry.path() != source && entry.path() != pdf;
    return count;
  }

  fs::path folder, source, pdf;
};

TEST_F(PrintRouteCommand, WithoutTagsThePrintBecomesTheOutputAndTheSourceStaysAsItWas) {
  // Read before the conversion, because the last check compares the source byte for byte with this
  // state.
  const std::string before = Bytes(source);
  const RunResult run = Convert("--no-tags");
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(RunShell("qpdf --check " + Quoted(pdf.string())).status, 0);
  const RunResult text = RunShell("pdftotext " + Quoted(pdf.string()) + " -");
  EXPECT_NE(text.output.find("Field Report: Spring Survey"), std::string::npos) << text.output;
  EXPECT_NE(RunShell("pdfinfo " + Quoted(pdf.string())).output.find("Tagged:          no"),
            std::string::npos);
  EXPECT_EQ(LeftOver(), 0);
  EXPECT_EQ(Bytes(source), before);
}

TEST_F(PrintRouteCommand, WithTagsTheOutputHasOneSectionPerWordSectionAndItsParagraphs) {
  const RunResult run = Convert("");
  ASSERT_EQ(run.status, 0) << "the tagged print route needs the colour pass and the page tagging: "
                           << run.output;
  const RunResult tree = RunShell("pdfinfo -struct " + Quoted(pdf.string()));
  EXPECT_NE(tree.output.find("Sect"), std::string::npos) << tree.output;
  // The leading spaces ask for an indented entry, as pdfinfo indents an element below its parent.
  EXPECT_NE(tree.output.find("  P"), std::string::npos) << tree.output;
  EXPECT_EQ(LeftOver(), 0);
}

TEST_F(PrintRouteCommand, AFailedRouteWritesNoOutputAndLeavesNoPrintBehind) {
  // A document Word cannot open fails before any print.
  std::ofstream(source, std::ios::trunc) << "not a document";
  // The temporary stream above closes at the end of its statement, so the replacement text is on
  // disk before the program starts.
  const RunResult run = Convert("--no-tags");
  // Status 1 marks a route that failed while running; options refused up front give 2, as the next
  // test expects.
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_EQ(LeftOver(), 0);
}

TEST_F(PrintRouteCommand, RefusesOptionsTheRouteDoesNotTake) {
  // Each option is tried alone, so one refusal cannot hide the acceptance of the other. No case
  // may create the PDF, which keeps the existence check valid for the second one too.
  for (const char* options : {"--pages 1-1", "--share"}) {
    SCOPED_TRACE(options);
    const RunResult run = Convert(options);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_FALSE(fs::exists(pdf));
  }
}

}  // namespace
