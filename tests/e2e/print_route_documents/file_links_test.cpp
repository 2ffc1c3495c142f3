// Links to files on a drive or share that the host does not know leave the rest of the page
// tagged: `vellumix convert --route print` on a page with such links and paragraphs after them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/support/command_line_run.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
namespace ts = test_support;

/// A drive path, a share path and a relative path, each a link of its own paragraph, and three
/// paragraphs after them.
std::string FileLinks() {
  return build::DocxBuilder()
      .Paragraph("Drive: ", build::Hyperlink("C:\\docs\\a.pdf", "on a drive"))
      .Paragraph("Share: ", build::Hyperlink("\\\\server\\share\\b.pdf", "on a share"))
      .Paragraph("Beside: ", build::Hyperlink("a.pdf", "beside the document"))
      .Paragraph("After one.")
      .Paragraph("After two.")
      .Paragraph("After three.")
      .Bytes();
}

TEST(PrintRouteFileLinks, ALinkToAnUnknownDriveOrShareLeavesTheLaterParagraphsTagged) {
  const ts::ScratchFolder folder("vlmx-file-links");
  const fs::path source = folder / "links.docx";
  const fs::path pdf = folder / "links.pdf";
  ts::WriteFile(source, FileLinks());
  const ts::RunResult run = ts::RunConvert(source, pdf, "--route print");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string tree = ts::StructText(pdf);
  for (const char* text : {"\"on a share\"", "\"beside the document\"", "\"After one.\"", "\"After three.\""})
    EXPECT_THAT(tree, ::testing::HasSubstr(text)) << tree;
  EXPECT_THAT(tree, ::testing::Not(::testing::HasSubstr("Artifact"))) << tree;
}

/// One line "F|UF" for the file specification of each Launch action, read from qpdf's JSON.
constexpr char kLaunchTargets[] =
    "import json,sys\n"
    "objs=json.load(sys.stdin)[\"qpdf\"][1]\n"
    "val=lambda v: objs[\"obj:\"+v][\"value\"] if isinstance(v,str) and v.endswith(\" R\") else v\n"
    "txt=lambda v: v[2:] if isinstance(v,str) and v[:2] in (\"u:\",\"b:\") else str(v)\n"
    "for o in objs.values():\n"
    "  d=o.get(\"value\") if isinstance(o,dict) else None\n"
    "  d=val(d.get(\"/A\")) if isinstance(d,dict) and \"/A\" in d else d\n"
    "  if isinstance(d,dict) and d.get(\"/S\")==\"/Launch\":\n"
    "    f=val(d.get(\"/F\"))\n"
    "    print(txt(f.get(\"/F\"))+\"|\"+txt(f.get(\"/UF\")))\n";

TEST(PrintRouteFileLinks, ARelativeTargetIsResolvedAgainstTheDocumentFolderAndWrittenFromTheOutput) {
  const ts::ScratchFolder folder("vlmx-relative-links");
  fs::create_directories(folder / "out");
  ts::WriteFile(folder / "links.docx", FileLinks());
  // Relative names on the command line, as a user in the document's folder gives them.
  const ts::RunResult run = ts::RunShell("cd " + ts::Quoted(folder.Path().string()) + " && " +
                                         ts::Quoted(ts::BuildDir() + "/vellumix") +
                                         " convert --route print links.docx -o out/x.pdf");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string targets =
      ts::RunShell("qpdf --json=2 --json-key=qpdf " + ts::Quoted((folder / "out/x.pdf").string()) +
                   " | python3 -c " + ts::Quoted(kLaunchTargets))
          .output;
  // The target beside the document is found from the output folder, not inside it.
  EXPECT_THAT(targets, ::testing::HasSubstr(folder.Path().filename().string() + "/a.pdf|")) << targets;
  EXPECT_THAT(targets, ::testing::Not(::testing::HasSubstr("out/a.pdf"))) << targets;
}

}  // namespace
