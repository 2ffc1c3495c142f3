#include "module/workflow/create_structure.h"

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/host_error.h"
#include "module/include/host_frame.h"
#include "module/include/last_error.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marked_element.h"
#include "module/structmodel/bookmarks.h"
#include "module/structmodel/catalog_language.h"
#include "module/structmodel/page_range_selection.h"
#include "module/structmodel/save_pdf.h"
#include "module/structmodel/xmp_source_info.h"
#include "module/tagging/print/structure_pass.h"
#include "module/tagging/print/widget_elements.h"
#include "module/workflow/password_security.h"
#include "module/workflow/print_route_conformance.h"
#include "module/workflow/printed_pdf.h"
#include "module/workflow/progress_report.h"

namespace vlmx {

namespace {

void Fail() {
  if (g_nLastError == last_error::Success) g_nLastError = last_error::Failure;
}

void CloseBoth(CConversionContext& context) {
  ClosePrintedPdf(context.secondPdfDocument);
  ClosePrintedPdf(context.pdfDocument);
}

bool OpenSecondPrint(CConversionContext& context) {
  try {
    context.secondPdfDocument = OpenPrintedPdf(context.secondPdfPath);
    return true;
  } catch (const _miExceptionInfo&) {
    SwallowCurrent(ErrorKinds::Host, "CreateStructureBody open");
    return false;
  }
}

void FinishTaggedPdf(CConversionContext& context) {
  Swallow(ErrorKinds::Host, "CreateStructureBody widgets", [&] { TagUntaggedWidgets(context); });
  if (!PrimaryElementTable.empty() || !SecondaryElementTable.empty()) WriteBookmarks(context);
  WriteXmpSourceInfo(context);
  const bool selected = ApplyPageRangeSelection(context);
  // A failed selection closed the output; there is nothing left to finish.
  if (context.pdfDocument.IsNone()) return Fail();
  WritePrintedPdfConformance(context);
  ApplySecuritySettingsToDocument(context);
  SetCatalogLangFromWord(context);
  SavePdfDocument(context, selected, nullptr);
}

}  // namespace

void CreateStructureBody(CConversionContext& context, const std::u16string& outputPath,
                         const std::u16string& secondPdfPath, PrintedPageTagger& tagger) {
  if (context.settings.tagging == 0) return;
  // The first print did not reach this step open: an earlier failure of the route.
  if (context.pdfDocument.IsNone() || !context.docPrep) return Fail();
  DocPrepContext& docPrep = *context.docPrep;
  docPrep.document = context.wordDocument;
  context.pdfPath = outputPath;
  context.secondPdfPath = secondPdfPath;
  if (!OpenSecondPrint(context)) {
    CloseBoth(context);
    return Fail();
  }
  BuildStructureFromTree(docPrep, tagger);
  // Only the page-by-page comparison reads the second print; its parsed pages need not wait for
  // the save, which wants the room.
  ClosePrintedPdf(context.secondPdfDocument);
  if (g_nLastError != last_error::Success) return CloseBoth(context);
  FinishTaggedPdf(context);
  CloseBoth(context);
}

void CreateStructure(const std::u16string& outputPath, const std::u16string& secondPdfPath,
                     PrintedPageTagger& tagger) {
  if (g_pConversionContext == nullptr) return;
  CConversionContext& context = *g_pConversionContext;
  if (ReportProgressToAddin(1, 0.0f, u"", context.progressSink.Get(), context.settings.progressFlag != 0,
                            context.resetProgress)) {
    return;
  }
  try {
    CreateStructureBody(context, outputPath, secondPdfPath, tagger);
  } catch (...) {
    SwallowCurrent(ErrorKinds::Any, "VellumixCreateStructure");
    CloseBoth(context);
    Fail();
  }
  DeleteConversionContext();
}

}  // namespace vlmx
