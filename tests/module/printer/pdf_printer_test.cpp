// The PDF printer stand-in: a job with job-control values becomes a PDF, the same for every print
// of one document; a job without them fails and writes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "module/include/request_globals.h"
#include "module/workflow/printer_job_control.h"
#include "platform/win/error_codes.h"
#include "platform/win/paths.h"
#include "platform/win/printers.h"
#include "platform/word/all.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/printer/job_control.h"
#include "standins/printer/pdf_printer.h"
#include "tests/module/printer/printer_fixture.h"

namespace {

using namespace printer_test;
using standins::document::build::DocxBuilder;
using standins::document::build::Footnote;
using standins::document::build::Fragment;
using ::testing::HasSubstr;

/// Each page's content streams (their decoded bytes, in order) and annotation subtypes.
constexpr char kPageSummary[] = R"(import hashlib, sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
for page in pdf.pages:
    data = b''.join(s.read_bytes() for s in page.obj.Contents) if isinstance(page.obj.Contents, pikepdf.Array) else page.obj.Contents.read_bytes()
    annots = ' '.join(str(a.Subtype) for a in page.obj.get('/Annots', []))
    print(len(data), hashlib.sha1(data).hexdigest(), annots)
)";

// Only the exact output "1\n" counts. A missing interpreter or module yields error text instead,
// so the tests that need it are skipped rather than failed.
bool HasPikepdf() { return Shell("/usr/bin/python3 -c 'import pikepdf; print(1)'") == "1\n"; }

std::string PageSummary(const std::string& pdf) {
  // The process id keeps test processes that run side by side from overwriting or deleting each
  // other's script.
  const std::string script = "/tmp/vlmx-page-summary-" + std::to_string(::getpid()) + ".py";
  // The stream is a temporary that ends with this statement, so the script is flushed and closed
  // before the interpreter opens it.
  std::ofstream(script) << kPageSummary;
  const std::string summary = Shell("/usr/bin/python3 '" + script + "' '" + pdf + "'");
  std::remove(script.c_str());
  return summary;
}

win::DWORD PrintActiveDocument(const std::u16string& documentName) {
  // The printer finds the job-control values by the document name. It must equal the window title
  // under which WritePrinterJobControl stored them, which is why the tests pass Title() for a job
  // that should succeed.
  const win::PrintJob job{documentName, vlmx::g_spActiveDocument.Get()};
  return win::PrintJobW(standins::printer::kPdfPrinterName, job);
}

std::u16string Title() {
  com::Bstr title;
  vlmx::GetWordWindowTitle(title);
  return title.Str();
}

// The text field opens the document and the check box closes it, with 60 paragraphs between them
// to push the two onto different pages. This lets the test tell whether each widget lands on its
// own field's page.
std::string Document() {
  DocxBuilder builder;
  builder.Heading(1, "Order form").Paragraph("Name: ", TextFormField("Name", "Ada"), Footnote("Required"));
  for (int i = 0; i < 60; ++i)
    builder.Paragraph("Line " + std::to_string(i) + " of the terms and conditions.");
  return builder.Paragraph(CheckBoxFormField("Agree", true), " I agree").Bytes();
}

TEST(PdfPrinterTest, TwoPrintsOfOneDocumentHaveTheSamePages) {
  if (!HasPikepdf()) GTEST_SKIP() << "no pikepdf";
  Request request(Document());
  std::string summaries[2];
  for (int print = 0; print < 2; ++print) {
    const std::string pdf = request.Folder() + "/print" + std::to_string(print) + ".pdf";
    // The values are written anew for each round because a print uses them up; the second print
    // would otherwise fail as a job without job control.
    vlmx::WritePrinterJobControl(win::FromNativePath(pdf));
    ASSERT_EQ(PrintActiveDocument(Title()), win::ERROR_SUCCESS);
    EXPECT_THAT(Shell("qpdf --check '" + pdf + "'"), HasSubstr("No syntax or stream encoding errors"));
    EXPECT_THAT(Shell("pdfinfo '" + pdf + "'"), HasSubstr("Tagged:          no"));
    summaries[print] = PageSummary(pdf);
  }
  // The summary holds the length and SHA-1 of each page's decoded content, so a single differing
  // byte in the drawing shows up here. The files as a whole are not compared.
  EXPECT_EQ(summaries[0], summaries[1]);
  EXPECT_THAT(summaries[0], HasSubstr("/Widget\n")) << "the text field on the first page";
  // The summary has one line per page, so the newlines give the page count. With two pages the
  // dump must say "Agree /Btn 2 /Yes shared", the last page being where the check box stands.
  const auto pages = std::count(summaries[0].begin(), summaries[0].end(), '\n');
  ASSERT_GT(pages, 1) << summaries[0];
  EXPECT_EQ(FormDump(request.Folder() + "/print0.pdf"),
            "Name /Tx 1 u:Ada shared\nAgree /Btn " + std::to_string(pages) + " /Yes shared\n")
      << "each widget on the page of its field";
}

/// The page's content operators as "operator operands" lines, from the first selection of the
/// marker font "/FM" on: its colour and its shows.
constexpr char kMarkerShows[] = R"(import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
page = pdf.pages[0]
inside = False
for operands, op in pikepdf.parse_content_stream(page):
    op = str(op)
    if op == 'Tf':
        inside = str(operands[0]) == '/FM'
    elif inside and op in ('rg', 'Tj', 'TJ'):
        print(op, ' '.join(str(o) if not isinstance(o, pikepdf.Array) else str(bytes(o[0])) for o in operands))
)";

// The script follows font selections and prints only while "/FM" is the current font; the next Tf
// with another font switches the output off, so ordinary text never appears. For a TJ array it
// prints the first string only.
std::string MarkerShows(const std::string& pdf) {
  const std::string script = "/tmp/vlmx-marker-shows-" + std::to_string(::getpid()) + ".py";
  std::ofstream(script) << kMarkerShows;
  const std::string shows = Shell("/usr/bin/python3 '" + script + "' '" + pdf + "'");
  std::remove(script.c_str());
  return shows;
}

TEST(PdfPrinterTest, ThePaginationComesFirstAndMarkersPrintOneCharacterEachInTheirColour) {
  if (!HasPikepdf()) GTEST_SKIP() << "no pikepdf";
  // These are run properties for the marker text alone; the rest of the paragraph keeps the
  // default font and colour. FF0000 comes back from the page as "1 0 0", each component divided by
  // 255.
  const std::string marker =
      "<w:rFonts w:ascii=\"DOVovadA\" w:hAnsi=\"DOVovadA\"/><w:color w:val=\"FF0000\"/>";
  Request request(DocxBuilder()
                      .Header(Fragment("Top line"))
                      .Footer("Bottom line")
                      .Paragraph(standins::document::build::Run("12B", marker), "Middle line")
                      .Bytes());
  const std::string pdf = request.Folder() + "/printed.pdf";
  vlmx::WritePrinterJobControl(win::FromNativePath(pdf));
  ASSERT_EQ(PrintActiveDocument(Title()), win::ERROR_SUCCESS);
  // With -raw, pdftotext keeps the order of the content stream, so this shows the order in which
  // the printer drew the text: header, footer, then body. On a laid-out reading the footer would
  // come last.
  EXPECT_EQ(Shell("pdftotext -raw '" + pdf + "' - | grep line"), "Top line\nBottom line\n12BMiddle line\n");
  // The run "12B" must give three separate shows after one colour. Printed as a single piece it
  // would read "TJ b'12B'".
  EXPECT_EQ(MarkerShows(pdf), "rg 1 0 0\nTJ b'1'\nTJ b'2'\nTJ b'B'\n");
}

/// The fill colour of each text show of the first page, as 24-bit "RRGGBB" read back from the
/// printed numbers.
constexpr char kShowColours[] = R"(import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
colour = None
for operands, op in pikepdf.parse_content_stream(pdf.pages[0]):
    op = str(op)
    if op == 'rg':
        colour = ''.join('%02X' % round(float(v) * 255) for v in operands)
    elif op in ('Tj', 'TJ'):
        print(colour)
)";

TEST(PdfPrinterTest, EachRunIsPrintedInItsExactColour) {
  if (!HasPikepdf()) GTEST_SKIP() << "no pikepdf";
  const auto coloured = [](const char* hex, const char* text) {
    return standins::document::build::Run(text, std::string("<w:color w:val=\"") + hex + "\"/>");
  };
  // The values sit near both ends and the middle of the range, where rounding shows. 01 is 1/255,
  // about 0.0039; written with two decimals it would be 0.00 and read back as 00.
  Request request(
      DocxBuilder()
          .Paragraph(coloured("010203", "one "), coloured("FEFDFC", "two "), coloured("7F8081", "three"))
          .Bytes());
  const std::string pdf = request.Folder() + "/colours.pdf";
  vlmx::WritePrinterJobControl(win::FromNativePath(pdf));
  ASSERT_EQ(PrintActiveDocument(Title()), win::ERROR_SUCCESS);
  const std::string script = "/tmp/vlmx-show-colours-" + std::to_string(::getpid()) + ".py";
  std::ofstream(script) << kShowColours;
  // One colour is printed per text show, so the three lines also require that each run is drawn by
  // exactly one show and in document order.
  EXPECT_EQ(Shell("/usr/bin/python3 '" + script + "' '" + pdf + "'"), "010203\nFEFDFC\n7F8081\n");
  std::remove(script.c_str());
}

TEST(PdfPrinterTest, AJobWithoutJobControlFailsAndWritesNothing) {
  Request request(Document());
  // Nothing has been written for this title yet, so the printer has no output path and refuses the
  // job.
  EXPECT_EQ(PrintActiveDocument(Title()), static_cast<win::DWORD>(win::ERROR_INVALID_PARAMETER));
  const std::string pdf = request.Folder() + "/elsewhere.pdf";
  vlmx::WritePrinterJobControl(win::FromNativePath(pdf));
  // Values now exist, but under the open document's title. A job with another name must not pick
  // them up, and the path they name must stay unwritten.
  EXPECT_EQ(PrintActiveDocument(u"Microsoft Word - another.docx"),
            static_cast<win::DWORD>(win::ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(PdfPrinterTest, APrintThatCannotBeWrittenFailsAndConsumesItsValues) {
  Request request(Document());
  // The folder does not exist, so the job finds its values and then fails at the writing step,
  // which is a different error from the one for missing values.
  vlmx::WritePrinterJobControl(u"Z:\\no-such-folder-" + win::FromNativePath(std::to_string(::getpid())) +
                               u"\\out.pdf");
  EXPECT_EQ(PrintActiveDocument(Title()), 29u) << "ERROR_WRITE_FAULT";
  // The values are gone although nothing was printed. A retry has to write them again first, and a
  // later job with the same title cannot inherit the failed path.
  EXPECT_FALSE(standins::printer::TakeJobControl(Title()));
}

}  // namespace
