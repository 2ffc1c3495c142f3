// A small document with what PDF/UA is strict about (notes, a style named like a standard type,
// merged table cells under a repeated heading row, a list item with a picture, a picture that is
// a link, pointed Hebrew), converted with PDF/UA: every rule the checker knows holds, and the
// tree says so where it matters.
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

/// A Word style whose name is that of a standard structure type.
constexpr char kCaptionStyle[] =
    "<w:style w:type=\"paragraph\" w:styleId=\"Caption\"><w:name w:val=\"Caption\"/>"
    "<w:basedOn w:val=\"Normal\"/></w:style>";

std::string Cell(const std::string& text, const std::string& properties = "") {
  return "<w:tc><w:tcPr>" + properties + "</w:tcPr><w:p><w:r><w:t>" + text + "</w:t></w:r></w:p></w:tc>";
}

/// A repeated heading row, a cell over two columns, a cell over two rows and a row that starts a
/// grid column late.
std::string MergedTable() {
  const std::string grid =
      "<w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid>";
  return "<w:tbl><w:tblPr><w:tblW w:w=\"6000\" w:type=\"dxa\"/></w:tblPr>" + grid +
         "<w:tr><w:trPr><w:tblHeader/></w:trPr>" + Cell("Name") + Cell("Size") + Cell("Colour") + "</w:tr>" +
         "<w:tr>" + Cell("Wide", "<w:gridSpan w:val=\"2\"/>") +
         Cell("Tall", "<w:vMerge w:val=\"restart\"/>") + "</w:tr>" + "<w:tr>" + Cell("One") + Cell("Two") +
         Cell("", "<w:vMerge/>") + "</w:tr>" + "<w:tr><w:trPr><w:gridBefore w:val=\"1\"/></w:trPr>" +
         Cell("Late") + Cell("End") + "</w:tr></w:tbl>";
}

/// Whether the file is PDF 2.0, DisplayDocTitle, whether Caption is remapped, the types of the
/// kids of each LI, and the notes' /IDs.
constexpr char kTreeScript[] =
    "root = pdf.Root.StructTreeRoot\n"
    "print('PDF 2.0', pdf.pdf_version >= '2.0')\n"
    "print('display title', pdf.Root.ViewerPreferences.DisplayDocTitle)\n"
    "print('caption mapped', '/Caption' in root.get('/RoleMap', {}))\n"
    "def walk(kid):\n"
    "  if isinstance(kid, pikepdf.Array):\n"
    "    for k in kid: walk(k)\n"
    "  elif isinstance(kid, pikepdf.Dictionary) and '/S' in kid:\n"
    "    if kid.S in ('/Footnote', '/Endnote'): ids.append(str(kid.get('/ID')))\n"
    "    if kid.S == '/LI':\n"
    "      kids = kid.K if isinstance(kid.K, pikepdf.Array) else [kid.K]\n"
    "      print('LI', [str(k.S) for k in kids if isinstance(k, pikepdf.Dictionary) and '/S' in k])\n"
    "    walk(kid.get('/K'))\n"
    "ids = []\n"
    "walk(root.K)\n"
    "print('note ids', sorted(ids))\n";

class PdfUaRules : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vlmx-pdfua-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_P(PdfUaRules, TheStrictPartsOfADocumentKeepEveryRule) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf or lxml is missing";
  const std::string docx =
      build::DocxBuilder()
          .Style(kCaptionStyle)
          .Heading(1, "Rules")
          .Paragraph("A claim", build::Footnote("The source."), " and a second", build::Endnote("More."))
          .StyledParagraph("Caption", {build::Run("Table 1: sizes", "")})
          .RawBlock(MergedTable())
          .ListItem(1, 0, "An item with a picture ", build::FloatingPicture("A square"))
          .Paragraph(build::LinkedClickPicture("", "https://example.org/"))
          .Paragraph(
              build::InFont("Liberation Serif", "\xd7\x91\xd6\xb8\xd6\xbc\xd7\xa8\xd7\x95\xd6\xbc\xd7\x9a"))
          .Bytes();
  const fs::path source = folder_ / "rules.docx";
  const fs::path pdf = folder_ / "rules.pdf";
  std::ofstream(source, std::ios::binary) << docx;
  const CommandResult converted = Shell(Quoted(VellumixBinary()) + " convert " + Quoted(source.string()) +
                                        " -o " + Quoted(pdf.string()) + " " + GetParam());
  ASSERT_EQ(converted.status, 0) << converted.output;
  EXPECT_NE(converted.output.find("PDF/UA: the document has no title"), std::string::npos)
      << converted.output;
  EXPECT_EQ(Python(pdf.string(), kTreeScript).output,
            "PDF 2.0 False\ndisplay title True\ncaption mapped False\nLI ['/Lbl', '/LBody']\n"
            "note ids ['note-1', 'note-2']\n");
  const CommandResult checked = CheckConformance(Quoted(pdf.string()));
  EXPECT_EQ(checked.status, 0) << checked.output;
}

INSTANTIATE_TEST_SUITE_P(Claims, PdfUaRules, ::testing::Values("--pdfua", "--pdfa 1a --pdfua"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return OptionsTestName(info.param);
                         });

}  // namespace
}  // namespace conformance
