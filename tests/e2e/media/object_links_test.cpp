// The links that the conversion makes for linked pictures and note references, as a reader
// meets them: no border, an action that leads somewhere, and a text to announce.
#include <gtest/gtest.h>

#include "tests/support/shell_run.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "standins/document/builder/docx_builder.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

/// Each link annotation, one per line: its page, border, action and what it names, and its text.
constexpr char kLinkFacts[] = R"(
import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
for number, page in enumerate(pdf.pages):
    for annot in page.get('/Annots', []):
        if annot.Subtype != '/Link':
            continue
        action = annot.get('/A')
        target = ''
        if action is not None and action.S == '/Launch':
            target = str(action.F.F) + ' ' + str(action.F.UF)
        if action is not None and action.S == '/URI':
            target = str(action.URI)
        border = [int(v) for v in annot.Border] if '/Border' in annot else 'none'
        print(number, border, action.S if action is not None else 'no action', target,
              repr(str(annot.get('/Contents', ''))))
)";

class ObjectLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("vlmx-object-links-" + std::to_string(::getpid()));
    fs::create_directories(folder / "notes");
    std::ofstream(folder / "notes" / "plan.txt") << "plan";
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string LinkFacts(const std::string& docx, const std::string& environment = "") {
    const fs::path document = folder / "doc.docx";
    std::ofstream(document, std::ios::binary) << docx;
    const fs::path pdf = folder / "doc.pdf";
    const RunResult convert =
        RunShell(environment + "VELLUMIX_ERRORS=1 " + Quoted(test_support::BuildDir() + "/vellumix") +
                 " convert " + Quoted(document.string()) + " -o " + Quoted(pdf.string()));
    EXPECT_EQ(convert.status, 0) << convert.output;
    EXPECT_EQ(convert.output, "");
    const fs::path script = folder / "links.py";
    std::ofstream(script) << kLinkFacts;
    const RunResult facts =
        RunShell("/usr/bin/python3 " + Quoted(script.string()) + " " + Quoted(pdf.string()));
    return facts.output + (facts.status != 0 ? "exit " + std::to_string(facts.status) : "");
  }

  fs::path folder;
};

// A picture linked to a file opens that file, named relative to the PDF; a picture linked to a
// web address and the reference of a footnote lead where they say. None has a border.
TEST_F(ObjectLinks, PictureAndNoteLinksHaveNoBorderAndAnActionThatLeadsSomewhere) {
  build::DocxBuilder builder;
  builder.Paragraph(build::LinkedClickPicture("Plan", (folder / "notes" / "plan.txt").string()))
      .Paragraph(build::LinkedClickPicture("Site", "https://example.org/site"))
      .Paragraph("Counted", build::Footnote("Seedlings too."));
  // Without a screen tip a reader announces where the link leads.
  EXPECT_EQ(LinkFacts(builder.Bytes()),
            "0 [0, 0, 0] /Launch notes/plan.txt notes/plan.txt '" + (folder / "notes" / "plan.txt").string() +
                "'\n"
                "0 [0, 0, 0] /URI https://example.org/site 'https://example.org/site'\n"
                "0 [0, 0, 0] /GoTo  'Go to page 1'\n");
}

// With screen tips on, a picture's link is announced by its screen tip.
TEST_F(ObjectLinks, APictureLinkWithAScreenTipIsAnnouncedByIt) {
  fs::create_directories(folder / "config/vellumix");
  std::ofstream(folder / "config/vellumix/settings.reg")
      << "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Pendrix "
         "Viewra\\QX\\FeatureState]\n\"4359148_EnableHyperlinkScreenTip\"=dword:00000001\n";
  build::DocxBuilder builder;
  builder.Paragraph(build::LinkedClickPicture("Site", "https://example.org/site", false, "The survey site"));
  EXPECT_EQ(LinkFacts(builder.Bytes(), "XDG_CONFIG_HOME=" + Quoted((folder / "config").string()) + " "),
            "0 [0, 0, 0] /URI https://example.org/site 'The survey site'\n");
}

}  // namespace
