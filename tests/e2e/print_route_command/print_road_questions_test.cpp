// What a tagged print cannot follow, through `vellumix convert --route print`: tracked changes
// and two pages on one sheet are asked about, the command line answers yes and says so, and the
// PDF comes out untagged.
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

// Each test builds a document in memory, converts it in a scratch folder and then reads the PDF
// back with command-line tools. Source and output have fixed names, so a second Convert within a
// test works on the same two paths, and the checks of one case have to run before the next
// conversion.
class PrintRoadQuestions : public ::testing::Test {
 protected:
  // Returns the exit status and output unjudged, so that each test can also search the messages;
  // `options` lands after "--route print " and may be empty.
  RunResult Convert(const build::DocxBuilder& document, const std::string& options = "") const {
    const fs::path source = folder_ / "notes.docx";
    test_support::WriteFile(source, document.Bytes());
    return test_support::RunConvert(source, Pdf(), "--route print " + options);
  }
  std::string Pdf() const { return (folder_ / "notes.pdf").string(); }

  const test_support::ScratchFolder folder_{"vlmx-print-questions"};
};

TEST_F(PrintRoadQuestions, TrackedChangesAndTwoPagesOnOneSheetAreAskedAboutAndTheOutputIsUntagged) {
  struct Case {
    const char* name;
    build::DocxBuilder document;
    const char* question;  ///< Part of the question's text.
  };
  const Case cases[] = {
      {"tracked changes", build::DocxBuilder().Paragraph("Field ", build::Inserted("notes")),
       "tracked changes"},
      {"two pages on one sheet", build::DocxBuilder().Settings("<w:printTwoOnOne/>").Paragraph("Field notes"),
       "sheet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult run = Convert(c.document);
    // A fatal assertion ends the whole test, not just this case, so the checks below never read a
    // PDF left by an earlier case.
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("answered yes"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.question), std::string::npos) << run.output;
    const RunResult info = RunShell("pdfinfo " + Quoted(Pdf()));
    // The run of spaces is pdfinfo's column padding and has to match exactly.
    EXPECT_NE(info.output.find("Tagged:          no"), std::string::npos) << info.output;
    // Only "Field" is looked for because it stands outside the inserted run in the first document,
    // and so does not depend on how the tracked change is printed.
    EXPECT_NE(RunShell("pdftotext " + Quoted(Pdf()) + " -").output.find("Field"), std::string::npos);
  }
}

TEST_F(PrintRoadQuestions, AnUntaggedOutputClaimsNoAccessibleConformanceAndSaysSo) {
  struct Case {
    const char* options;
    const char* claims;  ///< The conformance the XMP packet names, one line each.
  };
  // Without tags neither PDF/UA nor level A of PDF/A can be claimed: the first case expects no
  // entry at all, the second keeps part 2 but names conformance B although 2a was requested.
  const Case cases[] = {
      {"--pdfua", ""},
      {"--pdfua --pdfa 2a", "pdfaid:part 2\npdfaid:conformance B\n"},
  };
  // Prints "key value" for each pdfaid or pdfuaid element of the XMP packet, and nothing when the
  // PDF has no /Metadata. The script sits in double quotes for the shell, so its Python strings
  // use single ones; the trailing space separates it from the path appended later.
  const std::string claims =
      "/usr/bin/python3 -c \"import pikepdf, re, sys\n"
      "m = pikepdf.open(sys.argv[1]).Root.get('/Metadata')\n"
      "for k, v in re.findall(r'<(pdfu?aid:\\w+)>([^<]*)<', m.read_bytes().decode() if m is not None else "
      "''): "
      "print(k, v)\" ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const RunResult run =
        Convert(build::DocxBuilder().Paragraph("Field ", build::Inserted("notes")), c.options);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("PDF/UA: the PDF has no tags, so it does not claim PDF/UA"), std::string::npos)
        << run.output;
    // With the PDF/UA claim dropped, a message about a missing title must not appear either.
    EXPECT_EQ(run.output.find("has no title"), std::string::npos) << run.output;
    EXPECT_EQ(RunShell(claims + Quoted(Pdf())).output, c.claims);
  }
}

TEST_F(PrintRoadQuestions, APlainDocumentIsAskedNothingAndComesOutTagged) {
  // The same words as in the first test, but without an inserted run or the two-on-one setting, so
  // a question here would come from neither.
  const RunResult run = Convert(build::DocxBuilder().Paragraph("Field notes"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("answered yes"), std::string::npos) << run.output;
  EXPECT_NE(RunShell("pdfinfo " + Quoted(Pdf())).output.find("Tagged:          yes"), std::string::npos);
}

}  // namespace
