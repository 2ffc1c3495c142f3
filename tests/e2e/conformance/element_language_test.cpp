// A paragraph in another language than the document's says so on its element, and a few words
// in another language than their paragraph's on a span, on every route the command line takes,
// and the file stays within the rules it claims.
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

build::Fragment InLanguage(const std::string& language, const std::string& text) {
  return build::Run(text, "<w:lang w:val=\"" + language + "\"/>");
}

/// The catalog's /Lang, then each paragraph element's (its type through the role map) or "-",
/// and each span that names a language.
constexpr char kLanguagesScript[] =
    "roles = pdf.Root.StructTreeRoot.get('/RoleMap', pikepdf.Dictionary())\n"
    "print('catalog', pdf.Root.get('/Lang'))\n"
    "def walk(kid):\n"
    "  if isinstance(kid, pikepdf.Array):\n"
    "    for k in kid: walk(k)\n"
    "  elif isinstance(kid, pikepdf.Dictionary) and '/S' in kid:\n"
    "    role = roles.get(kid.S, kid.S)\n"
    "    if role == '/P': print('P', kid.get('/Lang', '-'))\n"
    "    if role == '/Span' and '/Lang' in kid: print('Span', kid.Lang)\n"
    "    walk(kid.get('/K'))\n"
    "walk(pdf.Root.StructTreeRoot.K)\n";

class ElementLanguage : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vlmx-language-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_P(ElementLanguage, AParagraphInAnotherLanguageNamesItOnItsElement) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf or lxml is missing";
  const std::string docx =
      build::DocxBuilder()
          .Title("Minutes")
          .Paragraph(InLanguage("en-US", "The meeting opens at nine."))
          .Paragraph(InLanguage("fr-FR", "La séance commence à neuf heures."))
          .Paragraph(InLanguage("en-US", "Mostly English with "), InLanguage("fr-FR", "un mot"))
          .Paragraph(InLanguage("EN-us", "Spelt otherwise, still English."))
          .Paragraph(InLanguage("x-none", "int main() { return 0; }"))
          .Bytes();
  const fs::path source = folder_ / "minutes.docx";
  const fs::path pdf = folder_ / "minutes.pdf";
  std::ofstream(source, std::ios::binary) << docx;
  const CommandResult converted = Shell(Quoted(VellumixBinary()) + " convert " + Quoted(source.string()) +
                                        " -o " + Quoted(pdf.string()) + " " + GetParam());
  ASSERT_EQ(converted.status, 0) << converted.output;
  EXPECT_EQ(Python(pdf.string(), kLanguagesScript).output,
            "catalog en-US\nP -\nP fr-FR\nP -\nSpan fr-FR\nP -\nP -\n");
  const CommandResult checked = CheckConformance(Quoted(pdf.string()));
  EXPECT_EQ(checked.status, 0) << checked.output;
}

TEST_F(ElementLanguage, ALanguageWithoutATagKeepsTheOneTheTextNames) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf or lxml is missing";
  // "en" alone is Word's neutral English, which has no tag of its own.
  const std::string docx = build::DocxBuilder().Paragraph(InLanguage("en", "Plain English.")).Bytes();
  const fs::path source = folder_ / "neutral.docx";
  const fs::path pdf = folder_ / "neutral.pdf";
  std::ofstream(source, std::ios::binary) << docx;
  ASSERT_EQ(Shell(Quoted(VellumixBinary()) + " convert " + Quoted(source.string()) + " -o " +
                  Quoted(pdf.string()) + " --pdfua")
                .status,
            0);
  EXPECT_EQ(Python(pdf.string(), kLanguagesScript).output, "catalog en\nP -\n");
}

INSTANTIATE_TEST_SUITE_P(Routes, ElementLanguage,
                         ::testing::Values("", "--no-dynamic-view", "--pdfua", "--pdfa 2a"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return OptionsTestName(info.param);
                         });

}  // namespace
}  // namespace conformance
