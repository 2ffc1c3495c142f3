#include "module/workflow/after_print_capture.h"

#include "module/capture/objects_tree.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_error.h"
#include "module/include/host_frame.h"
#include "module/marking/doc_prep_context.h"
#include "module/tagging/print/role_map.h"
#include "module/workflow/performance_log.h"
#include "module/workflow/printed_pdf.h"
#include "platform/pdf/doc_model.h"
#include "platform/word/application.h"
#include "platform/word/document.h"
#include "platform/word/window.h"

namespace vlmx {

namespace {

constexpr int32_t kWord2000 = 9;

/// Opens the printed PDF and reads its version; a library error leaves the context without it.
bool OpenOutput(CConversionContext& context, const std::u16string& path) {
  try {
    const HostFrame frame;
    context.pdfDocument = OpenPrintedPdf(path);
    int16_t major = 0;
    int16_t minor = 0;
    CallHost(pdf::DocModel::Version, context.pdfDocument, &major, &minor);
    context.pdfVersionMajor = static_cast<uint16_t>(major);
    context.pdfVersionMinor = static_cast<uint16_t>(minor);
    return true;
  } catch (const _miExceptionInfo&) {
    SwallowCurrent(ErrorKinds::Host, "PrepareDocumentAfterPrint open");
    ClosePrintedPdf(context.pdfDocument);
    return false;
  }
}

word::Document WordDocument(const CConversionContext& context) {
  return word::Document(context.wordDocument);
}

/// Word 2000 shows hidden text as its view last had it only once the setting is written again.
void RefreshHiddenTextView(const CConversionContext& context) {
  if (context.settings.wordMajorVersion != kWord2000) return;
  const word::View view = WordDocument(context).ActiveWindow().View();
  view.SetShowHiddenText(view.ShowHiddenText());
}

void ExpandSubdocumentsOfWord2000(const CConversionContext& context) {
  if (context.settings.wordMajorVersion != kWord2000) return;
  const com::Dispatch subdocuments(WordDocument(context).Get<com::Ptr<com::IDispatch>>(u"Subdocuments"));
  if (subdocuments.Get<int32_t>(u"Count") <= 0) return;
  subdocuments.Put(u"Expanded", true);
  subdocuments.Call(u"Delete");
}

void FillFromPrintedPdf(CConversionContext& context) {
  context.pdfObjDocument = CallHost(pdf::DocModel::ObjDocumentOf, context.pdfDocument);
  if (!context.docPrep) context.docPrep = MakeDocPrepContext(false);
  RefreshHiddenTextView(context);
  context.pageCount = CallHost(pdf::DocModel::PageCount, context.pdfDocument);
  DocPrepContext& docPrep = *context.docPrep;
  docPrep.SetPageCount(context.pageCount);
  docPrep.document = context.wordDocument;
  if (IsDynamicPDFCreationActive(context)) {
    const word::Document document = WordDocument(context);
    docPrep.sourceName = com::Bstr(document.Name());
    docPrep.sourcePath = com::Bstr(document.FullName());
  }
  ExpandSubdocumentsOfWord2000(context);
}

/// Runs one capture step and writes its time under `label` into the performance record.
template <typename Step>
void Timed(std::u16string_view label, Step&& step) {
  const uint32_t start = StartTimer();
  step();
  LogElapsedTime(label, start);
}

void CaptureStructure(CConversionContext& context) {
  DocPrepContext& docPrep = *context.docPrep;
  const word::Document document = WordDocument(context);
  const word::Application word(context.wordApp);
  word.SetScreenUpdating(false);
  BuildRoleMap(docPrep);
  Timed(u"PrepareAfterFirstPrint: CreateObjsTree\t:", [&] { CreateObjsTree(docPrep, document); });
  word.SetScreenUpdating(true);
}

}  // namespace

void PrepareDocumentAfterPrint(CConversionContext& context, std::u16string path) {
  context.pdfPath = path;
  if (!OpenOutput(context, path)) return;
  FillFromPrintedPdf(context);
  if (context.settings.tagging == 0 || context.settings.wordMajorVersion < kWord2000) return;
  CaptureStructure(context);
}

}  // namespace vlmx
