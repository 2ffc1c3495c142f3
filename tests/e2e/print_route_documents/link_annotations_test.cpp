// The link annotations that `vellumix convert --route print` writes: what each says to a screen
// reader, where a picture's link to a bookmark leads, and how a file link names its file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/support/command_line_run.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
namespace ts = test_support;
using ::testing::HasSubstr;

/// One line per link annotation, page by page:
/// "page|contents|action|destination page|fit|top|file|UF".
constexpr char kLinkDump[] =
    "import sys, pikepdf\n"
    "pdf = pikepdf.open(sys.argv[1])\n"
    "pages = {p.objgen: i + 1 for i, p in enumerate(pdf.pages)}\n"
    "for n, page in enumerate(pdf.pages, 1):\n"
    "  for a in page.obj.get(\"/Annots\", []):\n"
    "    if a.get(\"/Subtype\") != \"/Link\": continue\n"
    "    act = a.get(\"/A\", {})\n"
    "    d = act.get(\"/D\", [])\n"
    "    f = act.get(\"/F\", {})\n"
    "    get = lambda o, k: str(o.get(k, \"\")) if isinstance(o, pikepdf.Dictionary) else \"\"\n"
    "    print(\"|\".join([str(n), str(a.get(\"/Contents\", \"-\")), str(act.get(\"/S\", \"-\")),\n"
    "      str(pages.get(d[0].objgen, \"?\")) if len(d) else \"\", str(d[1]) if len(d) > 1 else \"\",\n"
    "      str(d[3]) if len(d) > 3 else \"\", get(f, \"/F\"), get(f, \"/UF\")]))\n";

class PrintRouteLinks : public ::testing::Test {
 protected:
  PrintRouteLinks() { fs::create_directories(folder_ / "out"); }

  /// Switches a registry flag on for the conversions that follow.
  void TurnOn(const std::string& flag) {
    fs::create_directories(folder_ / "config/vellumix");
    std::ofstream(folder_ / "config/vellumix/settings.reg")
        << "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Pendrix "
           "Viewra\\QX\\FeatureState]\n\""
        << flag << "\"=dword:00000001\n";
  }

  /// Converts the document in the test's folder to `output` (relative to it); the link dump.
  std::string ConvertAndDumpLinks(const build::DocxBuilder& document,
                                  const std::string& output = "out/x.pdf") {
    ts::WriteFile(folder_ / "links.docx", document.Bytes());
    const ts::RunResult run = ts::RunShell(
        "cd " + ts::Quoted(folder_.Path().string()) +
        " && XDG_CONFIG_HOME=" + ts::Quoted((folder_ / "config").string()) + " " +
        ts::Quoted(ts::BuildDir() + "/vellumix") + " convert --route print links.docx -o " + output);
    EXPECT_EQ(run.status, 0) << run.output;
    return ts::RunShell("/usr/bin/python3 -c " + ts::Quoted(kLinkDump) + " " +
                        ts::Quoted((folder_ / output).string()))
        .output;
  }

  const ts::ScratchFolder folder_{"vlmx-print-links"};
};

build::DocxBuilder LinksOfEveryKind() {
  return build::DocxBuilder()
      .Paragraph("Read ", build::Hyperlink("https://example.org/a", "the guide"), " first.",
                 build::Footnote("Written in spring."))
      .Paragraph(build::LinkedClickPicture("A map of the site", "https://example.org/map", true))
      .Paragraph(build::LinkedClickPicture("A plan", "https://example.org/plan", true, "Open the plan"))
      .Paragraph(build::LinkedClickPicture("", "https://example.org/bare", true));
}

TEST_F(PrintRouteLinks, EveryLinkSaysWhatItIs) {
  const std::string links = ConvertAndDumpLinks(LinksOfEveryKind());
  // The text, or the picture's description, then the address; a note reference by its mark.
  const struct {
    const char* contents;
  } cases[] = {{"|the guide|/URI|"},
               {"|1|/GoTo|"},
               {"|A map of the site|/URI|"},
               {"|A plan|/URI|"},
               {"|https://example.org/bare|/URI|"}};
  for (const auto& c : cases) EXPECT_THAT(links, HasSubstr(c.contents)) << links;
  EXPECT_THAT(links, ::testing::Not(HasSubstr("|-|"))) << links;
}

TEST_F(PrintRouteLinks, WithScreenTipsOnAPictureLinkSaysItsScreenTip) {
  TurnOn("4359148_EnableHyperlinkScreenTip");
  const std::string links = ConvertAndDumpLinks(LinksOfEveryKind());
  EXPECT_THAT(links, HasSubstr("|Open the plan|/URI|")) << links;
  EXPECT_THAT(links, HasSubstr("|A map of the site|/URI|")) << links;
}

TEST_F(PrintRouteLinks, APictureLinkToABookmarkLeadsToItsPageAndPlace) {
  const std::string links =
      ConvertAndDumpLinks(build::DocxBuilder()
                              .Paragraph(build::LinkedClickPicture("To the summary", "#summary", true))
                              .Paragraph(build::PageBreak())
                              .Paragraph("Some lines before it.")
                              .Paragraph("And one more.")
                              .Paragraph(build::Bookmarked("summary", "Summary")));
  std::istringstream lines(links);
  std::string line;
  std::string found;
  while (std::getline(lines, line))
    if (line.find("|To the summary|") != std::string::npos) found = line;
  ASSERT_FALSE(found.empty()) << links;
  // "page|contents|/GoTo|2|/XYZ|top|..": the bookmark's page, at its line, not the page's foot.
  EXPECT_THAT(found, HasSubstr("|To the summary|/GoTo|2|/XYZ|")) << found;
  const std::string top = found.substr(found.find("/XYZ|") + 5);
  EXPECT_GT(std::stod(top.substr(0, top.find('|'))), 0.0) << found;
}

TEST_F(PrintRouteLinks, ARelativeFileLinkIsResolvedAgainstTheDocumentAndNamedFromTheOutput) {
  const build::DocxBuilder document =
      build::DocxBuilder().Paragraph("Beside: ", build::Hyperlink("near.pdf", "beside the document"));
  const struct {
    const char* output;
    std::string file;
  } cases[] = {
      // Beside the PDF the file is named by its name alone; elsewhere by its full path, never as
      // if it lay beside the PDF.
      {"x.pdf", "|near.pdf|near.pdf"},
      {"out/x.pdf", "|" + (folder_ / "near.pdf").string() + "|"},
  };
  for (const auto& c : cases) {
    const std::string links = ConvertAndDumpLinks(document, c.output);
    EXPECT_THAT(links, HasSubstr("|beside the document|/Launch|")) << c.output << "\n" << links;
    EXPECT_THAT(links, HasSubstr(c.file)) << c.output << "\n" << links;
  }
}

TEST_F(PrintRouteLinks, WithAbsoluteFileLinksOnAFileBesideThePdfKeepsItsFullPath) {
  TurnOn("AbsoluteFileLinks");
  const std::string links = ConvertAndDumpLinks(
      build::DocxBuilder().Paragraph("Beside: ", build::Hyperlink("near.pdf", "beside the document")),
      "x.pdf");
  EXPECT_THAT(links, HasSubstr("|beside the document|/Launch||||" + (folder_ / "near.pdf").string() + "|"))
      << links;
}

}  // namespace
