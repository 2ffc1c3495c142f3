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

  fs::path folder;
};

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
