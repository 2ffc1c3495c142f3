// Feature flags set in the user's registry file, through `vellumix convert`: what each one
// switches, seen in the PDF or in the module's log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/win/scoped_user_profile.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/support/shell_run.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using test_support::BuildDir;
using test_support::Bytes;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

constexpr char kRegistryHeader[] = "Windows Registry Editor Version 5.00\n\n";
/// Word's process logs the module's lines at the information level.
constexpr char kLogging[] =
    "[HKEY_CURRENT_USER\\Software\\Orvel\\Orvel Pendrix\\QX\\PendLogging]\n"
    "\"uEnablePendLogging\"=dword:00000008\n"
    "\"LogLevel\"=dword:00000002\n\n";
/// The module log below the profile's home.
constexpr char kLogPath[] = "/.local/state/vellumix/Orvel/Pendrix/QX/Pendrix/PendLog/WINWORDlog.txt";

std::string FeatureState(const std::string& name, int value) {
  return "[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Orvel Pendrix\\QX\\FeatureState]\n\"" + name +
         "\"=dword:0000000" + std::to_string(value) + "\n";
}

/// A conversion in a user profile of its own, whose registry file holds `registry`.
class FlaggedConversion {
 public:
  explicit FlaggedConversion(const std::string& registry) : profile_(kRegistryHeader + registry) {}

  /// Converts the document; the structure tree with its text, empty when the conversion failed.
  std::string Tree(const build::DocxBuilder& document) {
    const std::string source = profile_.Home() + "/flagged.docx";
    const std::string pdf = profile_.Home() + "/flagged.pdf";
    std::ofstream(source, std::ios::binary) << document.Bytes();
    const RunResult run =
        RunShell(Quoted(BuildDir() + "/vellumix") + " convert " + Quoted(source) + " -o " + Quoted(pdf));
    EXPECT_EQ(run.status, 0) << run.output;
    if (run.status != 0) return {};
    return "\n" + RunShell("pdfinfo -struct-text " + Quoted(pdf) + " 2>/dev/null").output;
  }
  std::string Log() const { return Bytes(profile_.Home() + kLogPath); }

 private:
  const win::ScopedUserProfile profile_;
};

build::DocxBuilder TwoTables() {
  return build::DocxBuilder()
      .Paragraph("Before the tables")
      .Table({{"Name", "Value"}, {"Alpha", "1"}, {"Beta", "2"}}, 1)
      .Paragraph("Between")
      .Table({{"Left", "Right"}, {"Up", "Down"}})
      .Paragraph("After the tables");
}

TEST(FeatureFlags, TheEngineTreeHasOneDocumentElementAtItsTop) {
  const std::string tree = FlaggedConversion("").Tree(build::DocxBuilder().Paragraph("Field notes"));
  EXPECT_NE(tree.find("\nDocument\n  Sect\n"), std::string::npos) << tree;
  EXPECT_EQ(tree.find("Document\n  Document"), std::string::npos) << "no document inside the document";
}

// The short step between the cells of a table on one page leaves out two page reads per cell;
// it must land on the same cells as the long one.
TEST(FeatureFlags, TheShortCellStepTagsTablesAsTheLongStepDoes) {
  const std::string shortStep = FlaggedConversion("").Tree(TwoTables());
  const std::string longStep = FlaggedConversion(FeatureState("TablePerfFix", 0)).Tree(TwoTables());
  EXPECT_NE(shortStep.find("TD"), std::string::npos) << shortStep;
  EXPECT_NE(shortStep.find("\"Beta\""), std::string::npos) << shortStep;
  EXPECT_EQ(shortStep, longStep);
}

TEST(FeatureFlags, TheFlowchartTestTracesWhatEachPageOfferedTheDetector) {
  FlaggedConversion traced(std::string(kLogging) + FeatureState("EnableFlowchartTest", 1));
  ASSERT_FALSE(traced.Tree(TwoTables()).empty());
  EXPECT_NE(traced.Log().find("FlowchartTest: page 0: 0 shapes,"), std::string::npos) << traced.Log();
  FlaggedConversion untraced(kLogging);
  ASSERT_FALSE(untraced.Tree(TwoTables()).empty());
  EXPECT_FALSE(untraced.Log().empty()) << "the module logs";
  EXPECT_EQ(untraced.Log().find("FlowchartTest"), std::string::npos) << "off unless the registry says so";
}

}  // namespace
