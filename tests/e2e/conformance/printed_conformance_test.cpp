// A PDF/A file made on the print route: the printed pages are drawn in device colours, so the
// file names what they mean in an output intent, as the engine route's files do; without a claim
// the print carries none.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/conformance/vellumix_run.h"

namespace conformance {
namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;

/// The subtypes of the file's output intents, one line each.
constexpr const char* kIntentSubtypes = R"(
for intent in pdf.Root.get('/OutputIntents', []):
  print(intent.get('/S'))
)";

/// A heading, a paragraph with bold text and a table, printed with `options` into its own folder,
/// which goes with the object.
class PrintedDocument {
 public:
  PrintedDocument(const std::string& name, const std::string& options)
      : folder_(fs::temp_directory_path() / ("vlmx-printed-" + name + "-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
    const fs::path source = folder_ / "report.docx";
    std::ofstream(source, std::ios::binary)
        << build::DocxBuilder()
               .Heading(1, "Quarterly report")
               .Paragraph("Sales rose in ", build::Bold("every"), " region.")
               .Table({{"Region", "Sales"}, {"North", "12"}}, 1)
               .Bytes();
    run_ = Shell(Quoted(VellumixBinary()) + " convert --route print " + options + " " +
                 Quoted(source.string()) + " -o " + Quoted(Pdf()));
  }
  ~PrintedDocument() { fs::remove_all(folder_); }
  PrintedDocument(const PrintedDocument&) = delete;
  PrintedDocument& operator=(const PrintedDocument&) = delete;

  const CommandResult& Run() const { return run_; }
  std::string Pdf() const { return (folder_ / "report.pdf").string(); }

 private:
  fs::path folder_;
  CommandResult run_;
};

class PrintedConformance : public ::testing::TestWithParam<const char*> {};

TEST_P(PrintedConformance, APrintedPdfAFileKeepsTheRulesItClaims) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf or lxml is missing";
  const PrintedDocument printed(OptionsTestName(GetParam()), GetParam());
  ASSERT_EQ(printed.Run().status, 0) << printed.Run().output;
  EXPECT_EQ(Python(printed.Pdf(), kIntentSubtypes).output, "/GTS_PDFA1\n");
  const CommandResult check = CheckConformance(Quoted(printed.Pdf()));
  EXPECT_EQ(check.status, 0) << check.output;
}

INSTANTIATE_TEST_SUITE_P(Levels, PrintedConformance, ::testing::Values("--pdfa 1b", "--pdfa 2a", "--pdfa 3b"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return OptionsTestName(info.param);
                         });

TEST(PrintedConformance, APrintWithoutAClaimCarriesNoOutputIntent) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf or lxml is missing";
  const PrintedDocument printed("plain", "");
  ASSERT_EQ(printed.Run().status, 0) << printed.Run().output;
  EXPECT_EQ(Python(printed.Pdf(), kIntentSubtypes).output, "");
}

}  // namespace
}  // namespace conformance
