// Links to files on a drive or share that the host does not know leave the rest of the page
// tagged: `vellumix convert --route print` on a page with such links and paragraphs after them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/support/shell_run.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using test_support::BuildDir;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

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
  const fs::path folder = fs::temp_directory_path() / ("vlmx-file-links-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path source = folder / "links.docx";
  const fs::path pdf = folder / "links.pdf";
  std::ofstream(source, std::ios::binary) << FileLinks();
  const RunResult run = RunShell(Quoted(BuildDir() + "/vellumix") + " convert --route print " +
                                 Quoted(source.string()) + " -o " + Quoted(pdf.string()));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string tree = RunShell("pdfinfo -struct-text " + Quoted(pdf.string()) + " 2>/dev/null").output;
  fs::remove_all(folder);
  for (const char* text : {"\"on a share\"", "\"beside the document\"", "\"After one.\"", "\"After three.\""})
    EXPECT_THAT(tree, ::testing::HasSubstr(text)) << tree;
  EXPECT_THAT(tree, ::testing::Not(::testing::HasSubstr("Artifact"))) << tree;
}

}  // namespace
