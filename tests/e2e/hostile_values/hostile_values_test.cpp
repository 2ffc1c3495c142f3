// Values that a fuzz and sanitizer sweep found to break a route: each document converts on both
// routes, showing its text.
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
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

/// "target" or "none" for each link annotation of the file, in object order.
constexpr char kLinkTargets[] =
    "qpdf --json=2 --json-key=qpdf %s | python3 -c '"
    "import json, sys\n"
    "for entry in json.load(sys.stdin)[\"qpdf\"][1].values():\n"
    "  d = entry.get(\"value\")\n"
    "  if isinstance(d, dict) and d.get(\"/Subtype\") == \"/Link\":\n"
    "    print(\"target\" if \"/A\" in d or \"/Dest\" in d else \"none\")'";

class HostileValues : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vlmx-hostile-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  /// Converts a document of `block` on `route`; the PDF's path.
  fs::path Convert(const std::string& block, const std::string& route) {
    const fs::path docx = folder_ / "hostile.docx";
    std::ofstream(docx, std::ios::binary)
        << build::DocxBuilder().RawBlock(block).Paragraph("Closing words").Bytes();
    const fs::path pdf = folder_ / (route + ".pdf");
    const RunResult run =
        RunShell(Quoted(test_support::BuildDir() + "/vellumix") + " convert " + Quoted(docx.string()) +
                 " -o " + Quoted(pdf.string()) + " --route " + route);
    EXPECT_EQ(run.status, 0) << route << ": " << run.output;
    return pdf;
  }
  std::string Text(const fs::path& pdf) {
    return RunShell("pdftotext " + Quoted(pdf.string()) + " -").output;
  }

  fs::path folder_;
};

// A theme font reference shorter than the "major"/"minor" prefix falls back to the document's
// font; a font size past Word's largest is held to it, on a run in a table cell where the print
// route compares it with the page's margins.
TEST_F(HostileValues, OddThemeFontsAndHugeSizesConvertOnBothRoutes) {
  const std::string block =
      "<w:p><w:r><w:rPr><w:rFonts w:asciiTheme=\"1.5\"/></w:rPr><w:t>Odd theme</w:t></w:r></w:p>"
      "<w:tbl><w:tr><w:tc><w:p><w:r><w:rPr><w:sz w:val=\"1e308\"/></w:rPr><w:t>Huge</w:t></w:r></w:p></w:tc>"
      "</w:tr></w:tbl>";
  for (const std::string route : {"engine", "print"}) {
    const std::string text = Text(Convert(block, route));
    EXPECT_NE(text.find("Odd theme"), std::string::npos) << route << text;
    EXPECT_NE(text.find("Closing words"), std::string::npos) << route << text;
  }
}

TEST_F(HostileValues, ALinkToABookmarkThatIsNotThereStaysALinkWithoutADestination) {
  const std::string block =
      "<w:p><w:hyperlink w:anchor=\"abc\"><w:r><w:t>Dangling link</w:t></w:r></w:hyperlink></w:p>";
  for (const std::string route : {"engine", "print"}) {
    const fs::path pdf = Convert(block, route);
    EXPECT_NE(Text(pdf).find("Dangling link"), std::string::npos) << route;
    char command[512];
    std::snprintf(command, sizeof command, kLinkTargets, Quoted(pdf.string()).c_str());
    EXPECT_EQ(RunShell(command).output, "none\n") << route;
  }
}

}  // namespace
