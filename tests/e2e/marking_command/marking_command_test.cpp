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
