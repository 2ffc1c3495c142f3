// Taking a printed copy's annotations and form over into an output document: page by page, after
// what the page holds, and without touching the catalog when the copy has no form.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_library_loader.h"
#include "module/include/request_globals.h"
#include "module/structmodel/host_text.h"
#include "module/workflow/fix_catalog_acroform.h"
#include "module/workflow/printer_job_control.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/records.h"
#include "platform/win/error_codes.h"
#include "platform/win/paths.h"
#include "platform/win/printers.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/printer/pdf_printer.h"
#include "tests/module/printer/printer_fixture.h"

namespace {

using namespace printer_test;
using standins::document::build::DocxBuilder;
using standins::document::build::Hyperlink;
using standins::document::build::PageBreak;

/// Annotation subtypes per page and whether the catalog has a form, as pikepdf reads them.
constexpr char kAnnotationSummary[] = R"(import sys, pikepdf
pdf = pikepdf.open(sys.argv[1])
for page in pdf.pages:
    print(' '.join(str(a.Subtype) for a in page.obj.get('/Annots', [])) or '-')
print('form' if '/AcroForm' in pdf.Root else 'no form')
)";

// The stream is a temporary that closes at the end of its statement, so the script is completely
// on disk before Python starts. The result has one line per page, "-" for a page without
// annotations, and a last line about the form.
std::string AnnotationSummary(const std::string& pdf) {
  const std::string script = "/tmp/vlmx-annotation-summary-" + std::to_string(::getpid()) + ".py";
  std::ofstream(script) << kAnnotationSummary;
  const std::string summary = Shell("/usr/bin/python3 '" + script + "' '" + pdf + "'");
  std::remove(script.c_str());
  return summary;
}

/// Gives the first page a link annotation, as the output's own and as a copy's annotation to take
/// over: a print carries none of its own.
constexpr char kAddLink[] = R"(import sys, pikepdf
pdf = pikepdf.open(sys.argv[1], allow_overwriting_input=True)
link = pdf.make_indirect(pikepdf.Dictionary(Type=pikepdf.Name.Annot, Subtype=pikepdf.Name.Link,
    Rect=[72, 700, 200, 714], A=pikepdf.Dictionary(S=pikepdf.Name.URI, URI=sys.argv[2])))
pdf.pages[0].obj.Annots = pdf.make_indirect(pikepdf.Array([link]))
pdf.save(sys.argv[1])
)";

// Changes the PDF in place and sets the first page's annotation array anew, so the link is the
// only annotation on that page afterwards. Call it before the file is opened as the output or
// taken over.
void AddLink(const std::string& pdf, const std::string& address) {
  const std::string script = "/tmp/vlmx-add-link-" + std::to_string(::getpid()) + ".py";
  std::ofstream(script) << kAddLink;
  Shell("/usr/bin/python3 '" + script + "' '" + pdf + "' '" + address + "'");
  std::remove(script.c_str());
}

/// The addresses of the first page's link annotations, in their order.
std::string FirstPageAddresses(const std::string& pdf) {
  // The script reads a URI action from every annotation of the first page, so it suits only pages
  // whose annotations are all such links.
  const std::string script = "/tmp/vlmx-link-addresses-" + std::to_string(::getpid()) + ".py";
  std::ofstream(script) << "import sys, pikepdf\npdf = pikepdf.open(sys.argv[1])\n"
                           "print(' '.join(str(a.A.URI) for a in pdf.pages[0].obj.Annots))\n";
  const std::string addresses = Shell("/usr/bin/python3 '" + script + "' '" + pdf + "'");
  std::remove(script.c_str());
  return addresses;
}

// A failed import prints nothing to standard output, so the comparison is false and the tests that
// need pikepdf are skipped instead of failing.
bool HasPikepdf() { return Shell("/usr/bin/python3 -c 'import pikepdf; print(1)'") == "1\n"; }

/// Prints the request's document through the PDF printer into the request's folder.
std::string Print(const Request& request, const std::string& name) {
  // The target path has to be written to the job control before the job starts, because the job
  // itself carries only a title and the document.
  const std::string pdf = request.Folder() + "/" + name;
  vlmx::WritePrinterJobControl(win::FromNativePath(pdf));
  com::Bstr title;
  vlmx::GetWordWindowTitle(title);
  const win::PrintJob job{title.Str(), vlmx::g_spActiveDocument.Get()};
  EXPECT_EQ(win::PrintJobW(standins::printer::kPdfPrinterName, job), win::ERROR_SUCCESS);
  return pdf;
}

/// Opens `pdf` as the context's output document, runs the take-over, and saves it as `saved`.
void TakeOverInto(const std::string& pdf, const std::string& printed, const std::string& saved) {
  // FixCatalogAcroForm is given only the printed copy's path; it finds the output through the
  // global conversion context, which is why the opened document is stored there first.
  vlmx::CConversionContext& context = *vlmx::g_pConversionContext;
  // The host library has to be loaded before the first CallHost below.
  ASSERT_NE(vlmx::EnsureHostLibraryLoaded(vlmx::g_HostLibraryLoaderState, false), 0);
  const vlmx::ScopedHostPath path(win::FromNativePath(pdf));
  const pdf::FileSystem files = vlmx::CallHost(pdf::PendSupport::DefaultFileSystem);
  context.pdfDocument = vlmx::CallHost(pdf::DocModel::Open, path.Get(), files, nullptr, true);
  context.pdfObjDocument = vlmx::CallHost(pdf::DocModel::ObjDocumentOf, context.pdfDocument);
  vlmx::FixCatalogAcroForm(win::FromNativePath(printed));
  // Saved under a name of its own, because the output file is still open as the source of the
  // document.
  const vlmx::ScopedHostPath target(win::FromNativePath(saved));
  pdf::SaveParams params;
  params.flags = pdf::kSaveFull;
  params.target = target.Get();
  vlmx::CallHost(pdf::DocModel::Save, context.pdfDocument, &params);
  vlmx::CallHost(pdf::DocModel::Close, context.pdfDocument);
  // Clears the handle so that nothing using the context later meets a document that is already
  // closed.
  context.pdfDocument = pdf::Document();
}

// The page break gives both prints two pages. Only the first gets a link, so the second page's "-"
// shows that nothing was added there.
TEST(FixCatalogAcroFormTest, ACopyWithoutAFormAddsItsPagesAnnotationsAfterTheOutputsOwn) {
  if (!HasPikepdf()) GTEST_SKIP() << "no pikepdf";
  Request request(DocxBuilder()
                      .Paragraph("See ", Hyperlink("https://example.org/", "the site"))
                      .Paragraph(PageBreak(), "Nothing to click here")
                      .Bytes());
  const std::string output = Print(request, "output.pdf");
  const std::string printed = Print(request, "printed.pdf");
  // The two addresses differ so that the order can be checked: the output's own link has to come
  // before the one taken from the copy.
  AddLink(output, "https://example.org/own");
  AddLink(printed, "https://example.org/copy");
  const std::string saved = request.Folder() + "/saved.pdf";
  TakeOverInto(output, printed, saved);
  EXPECT_EQ(AnnotationSummary(saved), "/Link /Link\n-\nno form\n");
  EXPECT_EQ(FirstPageAddresses(saved), "https://example.org/own https://example.org/copy\n");
}

TEST(FixCatalogAcroFormTest, AShorterOutputKeepsTheCopysLaterPagesOut) {
  if (!HasPikepdf()) GTEST_SKIP() << "no pikepdf";
  // Two pages with one field each, against an output of one page: only the first page of the copy
  // has a counterpart.
  const std::string form = DocxBuilder()
                               .Paragraph(TextFormField("First", "one"))
                               .Paragraph(PageBreak(), TextFormField("Second", "two"))
                               .Bytes();
  std::string printed;
  {
    // The inner block ends the first request before the second one is made. The print is copied
    // out of that request's folder first, so the take-over does not depend on the folder still
    // being there.
    Request longer(form);
    printed = Print(longer, "printed.pdf");
    std::filesystem::copy_file(printed, "/tmp/vlmx-longer-" + std::to_string(::getpid()) + ".pdf");
  }
  // Builds the same name as the copy above, from the same process id.
  printed = "/tmp/vlmx-longer-" + std::to_string(::getpid()) + ".pdf";
  Request shorter(DocxBuilder().Paragraph("One page").Bytes());
  const std::string saved = shorter.Folder() + "/saved.pdf";
  TakeOverInto(Print(shorter, "output.pdf"), printed, saved);
  std::remove(printed.c_str());
  // One page line and then "form": unlike the copy without a form, this one gives the output's
  // catalog an AcroForm.
  EXPECT_EQ(AnnotationSummary(saved), "/Widget\nform\n");
  // The field "Second" has its widget on the copy's page 2, which the output lacks, so the dump
  // lists "First" alone.
  EXPECT_EQ(FormDump(saved), "First /Tx 1 u:one shared\n") << "only the paired page's widget is on a page";
}

}  // namespace
