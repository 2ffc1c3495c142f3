// A document with form fields on the engine road: the printed copy's widgets reach the output,
// the copy is deleted and Word's former printer is active again, also when the print fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "module/include/conversion_context.h"
#include "module/include/last_error.h"
#include "module/include/request_globals.h"
#include "module/workflow/convert_with_engine.h"
#include "platform/com/error_observer.h"
#include "platform/com/safearray.h"
#include "platform/win/error_codes.h"
#include "platform/win/paths.h"
#include "platform/win/printers.h"
#include "platform/win/temp_folder.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/printer/install.h"
#include "standins/printer/pdf_printer.h"
#include "tests/module/printer/printer_fixture.h"

namespace {

using namespace printer_test;
using standins::document::build::DocxBuilder;
using standins::document::build::PageBreak;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Covers the three field kinds and both check box states. The drop-down's chosen index counts from
// 0, so 1 shows "Large", the value the dump in the first test expects.
std::string FormDocument() {
  return DocxBuilder()
      .Paragraph("Name: ", TextFormField("Name", "Ada Lovelace"))
      .Paragraph(CheckBoxFormField("Agree", true), " I agree")
      .Paragraph(CheckBoxFormField("Newsletter", false), " Send news")
      .Paragraph("Size: ", DropDownFormField("Size", {"Small", "Large"}, 1))
      .Bytes();
}

// The request keeps its output path in Windows form, while the shell tools and std::filesystem
// need a native one. Use it only while a Request lives, because the Request's destructor clears
// the global.
std::string NativeOutput() { return *win::ToNativePath(vlmx::g_strFinalPdfPath); }

/// The printed copies the conversion left in the temporary folder.
int32_t TemporaryPrintsLeft() {
  int32_t count = 0;
  for (const auto& entry : fs::directory_iterator(*win::ToNativePath(win::GetTempPathW()))) {
    const std::string name = entry.path().filename().string();
    // Both parts must match, and case counts: "Pnd1.pdf" is counted, "pnd1.pdf" and "Pnd1.tmp" are
    // not.
    if (name.starts_with("Pnd") && entry.path().extension() == ".pdf") ++count;
  }
  return count;
}

std::u16string DefaultPrinter() {
  std::u16string name;
  win::GetDefaultPrinterW(name);
  return name;
}

/// A PDF printer that refuses every job, in place of the real one while it lives.
class RefusingPdfPrinter {
 public:
  // The name is freed first and then taken again, so a job sent to the PDF printer by name reaches
  // the handler that returns ERROR_NOT_READY. Create it after the Request, whose constructor
  // installs the printers.
  RefusingPdfPrinter() {
    win::DeletePrinterW(standins::printer::kPdfPrinterName);
    win::AddPrinterW(standins::printer::kPdfPrinterName,
                     [](const win::PrintJob&) { return win::DWORD{win::ERROR_NOT_READY}; });
  }
  // Declared after the Request, it is destroyed before it, and the real handler is back under the
  // name for the tests that follow.
  ~RefusingPdfPrinter() {
    win::DeletePrinterW(standins::printer::kPdfPrinterName);
    win::AddPrinterW(standins::printer::kPdfPrinterName, &standins::printer::PrintToPdf);
  }
};

TEST(FormCopyTest, TheFieldsReachTheOutputAsTheirPagesWidgets) {
  Request request(FormDocument());
  const com::ErrorRecorder errors;
  // The checks below read the output file, so a failed conversion ends the test here instead of
  // producing a row of follow-on failures.
  ASSERT_EQ(vlmx::ConvertWithEngine(vlmx::g_spWordApp.Get(), false), vlmx::last_error::Success);
  const std::string pdf = NativeOutput();
  // Each line reads name, type, page, value. "Size /Ch 1 u:Large shared" is a choice field on page
  // 1 whose field object is also the widget; "u:" is how qpdf marks a text string in its JSON,
  // while check box states are plain names such as /Yes.
  EXPECT_EQ(FormDump(pdf),
            "Name /Tx 1 u:Ada Lovelace shared\n"
            "Agree /Btn 1 /Yes shared\n"
            "Newsletter /Btn 1 /Off shared\n"
            "Size /Ch 1 u:Large shared\n");
  EXPECT_THAT(Shell("qpdf --check '" + pdf + "'"), HasSubstr("No syntax or stream encoding errors"));
  // A plain print by the PDF printer is untagged, as its own test checks, so "yes" shows that the
  // output is the engine's document and not the printed copy itself.
  EXPECT_THAT(Shell("pdfinfo '" + pdf + "'"), HasSubstr("Tagged:          yes"));
  EXPECT_EQ(TemporaryPrintsLeft(), 0);
  // Word's active printer and the system default are separate settings, so each is checked for the
  // paper printer that the Request started with.
  EXPECT_EQ(request.Word().ActivePrinter(), standins::printer::kPaperPrinterName);
  EXPECT_EQ(DefaultPrinter(), standins::printer::kPaperPrinterName);
  // A gap recorded along the way fails the test even though the conversion returned Success and
  // the output looks right.
  for (const com::ErrorReport& gap : errors.Gaps()) ADD_FAILURE() << gap.place << ": " << gap.message;
}

TEST(FormCopyTest, AFailedPrintRaisesAndStillPutsThePreviousPrinterBack) {
  Request request(FormDocument());
  const RefusingPdfPrinter refusing;
  // The error leaves ConvertWithEngine as an exception, so the checks that follow see only the
  // cleanup done on the way out.
  EXPECT_THROW(vlmx::ConvertWithEngine(vlmx::g_spWordApp.Get(), false), com::Error);
  EXPECT_EQ(TemporaryPrintsLeft(), 0);
  EXPECT_EQ(request.Word().ActivePrinter(), standins::printer::kPaperPrinterName);
  EXPECT_EQ(DefaultPrinter(), standins::printer::kPaperPrinterName);
}

/// Asks for pages [first, last] (from 0) of the conversion.
void AskForPages(int32_t first, int32_t last) {
  vlmx::CConversionContext& context = *vlmx::g_pConversionContext;
  // The vector holds two elements with lower bound 0, which lets the loop counter serve directly
  // as the element index: first goes to 0, last to 1.
  com::SAFEARRAY* array = com::SafeArrayCreateVector(com::VT_I4, 0, 2);
  const int32_t values[] = {first, last};
  for (int32_t i = 0; i < 2; ++i) com::SafeArrayPutElement(array, &i, &values[i]);
  // The old content is released before the type and pointer are overwritten; an array already held
  // there would otherwise be lost.
  com::VariantClear(&context.settings.pageRange);
  context.settings.pageRange.vt = com::VT_ARRAY | com::VT_I4;
  // The array is handed to the settings and not destroyed here, so it must not be released by this
  // function or its callers.
  context.settings.pageRange.parray = array;
  context.settings.pageRangeGiven = 1;
}

TEST(FormCopyTest, APageRangeGetsNoPrintedCopy) {
  // The page break puts the check box on the second page, which is page 1 counted from 0. The
  // requested range therefore contains a field, and the empty dump cannot come from picking a page
  // without one.
  Request request(DocxBuilder()
                      .Paragraph("Name: ", TextFormField("Name", "Ada"))
                      .Paragraph(PageBreak(), CheckBoxFormField("Agree", true), " I agree")
                      .Bytes());
  AskForPages(1, 1);
  ASSERT_EQ(vlmx::ConvertWithEngine(vlmx::g_spWordApp.Get(), false), vlmx::last_error::Success);
  EXPECT_EQ(FormDump(NativeOutput()), "") << "the printed pages could not be paired with the output's";
  EXPECT_EQ(DefaultPrinter(), standins::printer::kPaperPrinterName) << "nothing was printed";
}

TEST(FormCopyTest, ADocumentWithoutFormFieldsIsNotPrinted) {
  Request request(DocxBuilder().Paragraph("Plain text").Bytes());
  ASSERT_EQ(vlmx::ConvertWithEngine(vlmx::g_spWordApp.Get(), false), vlmx::last_error::Success);
  // Empty means that the reader ran and listed no field. If the summary script fails, its error
  // text lands in the dump and the comparison fails.
  EXPECT_EQ(FormDump(NativeOutput()), "");
}

}  // namespace
