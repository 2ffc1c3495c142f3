// The print route's check of a Word 97-2003 copy, through `vellumix`: Word saves the copy, the
// patcher colours it, and the colour print comes from the kept copy, so the output is tagged as
// well as when Word colours the document itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/support/command_line_run.h"

namespace {

namespace fs = std::filesystem;
namespace build = standins::document::build;
using test_support::Quoted;
using test_support::RunResult;
using test_support::RunShell;

/// A cross-reference whose result runs over two paragraphs: the copy is saved through Word.
build::DocxBuilder CrossReferenceOverTwoParagraphs() {
  return build::DocxBuilder()
      .Paragraph(build::Bookmarked("target", "Field notes from the river"))
      .Paragraph(
          build::RawInline("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
                           "<w:r><w:instrText xml:space=\"preserve\"> REF target \\h </w:instrText></w:r>"
                           "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                           "<w:r><w:t>Reference begins</w:t></w:r>"))
      .Paragraph(build::RawInline(
          "<w:r><w:t>and ends here</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"))
      .Paragraph("Closing words of the report");
}

class Word97CopyCheck : public ::testing::Test {
 protected:
  void SetUp() override { test_support::WriteFile(source_, CrossReferenceOverTwoParagraphs().Bytes()); }

  const test_support::ScratchFolder folder_{"vlmx-word97-copy"};
  const fs::path source_ = folder_ / "notes.docx", pdf_ = folder_ / "notes.pdf";
};

TEST_F(Word97CopyCheck, TheColourPrintOfTheKeptCopyTagsEveryParagraph) {
  const RunResult run = test_support::RunConvert(source_, pdf_, "--route print", "VELLUMIX_ERRORS=1");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("CheckTempDocCopy"), std::string::npos) << run.output;
  const RunResult tree = RunShell("pdfinfo -struct-text " + Quoted(pdf_.string()));
  for (const char* text : {"Field notes from the river", "Closing words of the report"}) {
    EXPECT_NE(tree.output.find(std::string("P (block)\n    \"") + text), std::string::npos)
        << text << " is a tagged paragraph:\n"
        << tree.output;
  }
}

}  // namespace
