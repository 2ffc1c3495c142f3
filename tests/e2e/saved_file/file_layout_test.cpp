// What the save writes on disk, in each of its modes: a file that qpdf reads without a
// complaint, with the cross-reference form its version allows, values that read back byte for
// byte, and documents of more objects than one object stream holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/e2e/saved_file/saved_file_fixture.h"

namespace saved_file {
namespace {

namespace build = standins::document::build;

constexpr char kClean[] = "No syntax or stream encoding errors found";

enum class CrossReference { kStream, kTable, kAny };

struct SaveMode {
  const char* name;
  const char* options;
  const char* header;
  CrossReference crossReference;
};

constexpr SaveMode kModes[] = {
    {"plain", "", "%PDF-2.0", CrossReference::kStream},
    {"pdfa1b", "--pdfa 1b", "%PDF-1.4", CrossReference::kTable},
    {"pdfa2a", "--pdfa 2a", "%PDF-1.7", CrossReference::kStream},
    {"pdfua", "--pdfua", "%PDF-1.7", CrossReference::kStream},
    // Encrypted files are rewritten by qpdf, which chooses its own layout.
    {"rc4", "--encryption rc4-128 --permissions-password-file owner.txt", "%PDF-", CrossReference::kAny},
    {"aes256", "--encryption aes-256 --open-password-file owner.txt", "%PDF-", CrossReference::kAny},
};

class FileLayout : public SavedFile, public ::testing::WithParamInterface<SaveMode> {};

/// The number of times `needle` occurs in `haystack`.
size_t CountOf(const std::string& haystack, const std::string& needle) {
  size_t count = 0;
  for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1))
    ++count;
  return count;
}

TEST_P(FileLayout, QpdfReadsTheFileCleanAndItsCrossReferenceSuitsItsVersion) {
  const SaveMode& mode = GetParam();
  Write("owner.txt", "gardener\n");
  const RunResult run = Vellumix(std::string("convert report.docx -o out.pdf ") + mode.options);
  ASSERT_EQ(run.status, 0) << run.output;
  const fs::path pdf = folder_ / "out.pdf";
  const RunResult check = RunShell("qpdf --password=gardener --check " + Quoted(pdf.string()));
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_NE(check.output.find(kClean), std::string::npos) << check.output;
  const std::string file = test_support::Bytes(pdf);
  EXPECT_EQ(file.rfind(mode.header, 0), 0u) << file.substr(0, 16);
  EXPECT_EQ(file.compare(file.size() - 6, 6, "%%EOF\n"), 0);
  if (mode.crossReference == CrossReference::kTable) {
    EXPECT_NE(file.find("\nxref\n0 "), std::string::npos);
    EXPECT_NE(file.find("\ntrailer\n<<"), std::string::npos);
    EXPECT_EQ(CountOf(file, "/ObjStm"), 0u);
  } else if (mode.crossReference == CrossReference::kStream) {
    EXPECT_EQ(CountOf(file, "/Type /XRef"), 1u);
    EXPECT_GE(CountOf(file, "/Type /ObjStm"), 1u);
  }
  // The identifier is two strings of 16 bytes.
  const RunResult id = RunShell("qpdf --password=gardener --show-object=trailer " + Quoted(pdf.string()));
  EXPECT_THAT(id.output, ::testing::ContainsRegex("/ID \\[ <[0-9a-f]{32}> <[0-9a-f]{32}> \\]")) << id.output;
}

INSTANTIATE_TEST_SUITE_P(EverySaveMode, FileLayout, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<SaveMode>& info) {
                           return std::string(info.param.name);
                         });

/// "key=value" lines of the Info dictionary, names and strings decoded by qpdf.
constexpr char kInfoLines[] =
    "import json,sys\n"
    "objs=json.load(sys.stdin)[\"qpdf\"][1]\n"
    "info=objs[\"obj:\"+objs[\"trailer\"][\"value\"][\"/Info\"]][\"value\"]\n"
    "for k,v in sorted(info.items()): print(k+\"=\"+(v[2:] if v.startswith((\"u:\",\"b:\")) else v))\n";

// A custom property's name becomes a name of the Info dictionary, its text a string: bytes that
// a name or a literal string must escape, and text beyond ASCII, read back as they were given.
TEST_F(SavedFile, NamesAndStringsWithAwkwardBytesReadBackUnchanged) {
  const std::string awkwardName = "Cost (net) #1/[x] 100%";
  const std::string awkwardText = "a (b \\ c)) ( tab\there \xC3\xA9t\xC3\xA9";
  std::ofstream(source_, std::ios::binary)
      << build::DocxBuilder().CustomProperty(awkwardName, "lpwstr", awkwardText).Paragraph(kBodyText).Bytes();
  const RunResult run = Vellumix("convert report.docx -o out.pdf");
  ASSERT_EQ(run.status, 0) << run.output;
  const RunResult info = RunShell("qpdf --json=2 --json-key=qpdf " + Quoted((folder_ / "out.pdf").string()) +
                                  " | python3 -c " + Quoted(kInfoLines));
  EXPECT_NE(info.output.find("/" + awkwardName + "=" + awkwardText + "\n"), std::string::npos) << info.output;
}

// Three hundred paragraphs make some hundreds of structure elements: several object streams on
// the default save, and a long classic table for PDF/A-1, each read back whole.
TEST_F(SavedFile, ADocumentOfManyObjectsIsWrittenWhole) {
  build::DocxBuilder document;
  constexpr int kParagraphs = 300;
  for (int index = 1; index <= kParagraphs; ++index)
    document.Paragraph("Paragraph number " + std::to_string(index));
  std::ofstream(source_, std::ios::binary) << document.Bytes();
  for (const std::string options : {"", "--pdfa 1b"}) {
    const RunResult run = Vellumix("convert report.docx -o many.pdf " + options);
    ASSERT_EQ(run.status, 0) << run.output;
    const fs::path pdf = folder_ / "many.pdf";
    const RunResult check = RunShell("qpdf --check " + Quoted(pdf.string()));
    EXPECT_NE(check.output.find(kClean), std::string::npos) << options << "\n" << check.output;
    if (options.empty()) {
      EXPECT_GE(CountOf(test_support::Bytes(pdf), "/Type /ObjStm"), 3u);
    }
    const RunResult tree = RunShell("pdfinfo -struct-text " + Quoted(pdf.string()) + " 2>/dev/null");
    EXPECT_EQ(CountOf(tree.output, "\"Paragraph number "), static_cast<size_t>(kParagraphs)) << options;
    EXPECT_NE(tree.output.find("\"Paragraph number 300\""), std::string::npos) << options;
  }
}

}  // namespace
}  // namespace saved_file
