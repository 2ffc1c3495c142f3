#include "module/workflow/after_print_capture.h"

#include "module/capture/after_print_links.h"
#include "module/capture/floating_shapes.h"
#include "module/capture/list_level_fonts.h"
#include "module/capture/objects_tree.h"
#include "module/capture/paragraph_structure.h"
#include "module/capture/text_frame_paragraph_marks.h"
#include "module/capture/watermark_shapes.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_error.h"
#include "module/include/host_frame.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/element_table.h"
#include "module/marking/shape_transparency.h"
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

/// The two small passes before the colours; a kept Word 97-2003 copy carries its colours, and
/// a failure of either pass leaves the colour pass to do without it.
void PrepareForColours(DocPrepContext& docPrep, const CConversionContext& context) {
  if (!context.settings.tempCopyPath.Empty()) return;
  Swallow(ErrorKinds::Any, "ResetListLevelFonts", [&] { ResetListLevelFonts(docPrep); });
  Swallow(ErrorKinds::Any, "AppendParagraphMarkToTextFrames",
          [&] { AppendParagraphMarkToTextFrames(docPrep); });
}

/// A failed or cancelled colour pass ends the request; Word's screen updating stays off.
void EndRequestAfterColourPass(CConversionContext& context) {
  ClosePrintedPdf(context.pdfDocument);
  DeleteConversionContext();
}

/// The links, fields, notes and cross-references under the paragraph elements.
void AcquireLinks(DocPrepContext& docPrep, const word::Document& document) {
  AttachHyperlinksToElements(docPrep);
  Timed(u"PrepareAfterFirstPrint: AcquireFieldsInfo:\t", [&] { AcquireFieldsInfo(docPrep, document); });
  Timed(u"PrepareAfterFirstPrint: AcquireFootnotesAndEndnotes:\t",
        [&] { AcquireFootnotesAndEndnotes(docPrep); });
  Timed(u"PrepareAfterFirstPrint: AcquireXRefLinks:\t", [&] { AcquireXRefLinks(docPrep); });
  FlagFoundParagraphElements(docPrep);
}

void AcquireShapes(DocPrepContext& docPrep, const word::Document& document) {
  Timed(u"PrepareAfterFirstPrint: AcquireNonInlineShapesInfo:\t",
        [&] { AcquireNonInlineShapesInfo(docPrep, document, *docPrep.elementTables.at(1)); });
  ColorShapeFills(docPrep);
  CollectWatermarkShapes(docPrep, document);
}

void CaptureStructure(CConversionContext& context) {
  DocPrepContext& docPrep = *context.docPrep;
  const word::Document document = WordDocument(context);
  const word::Application word(context.wordApp);
  SizeElementPageVectors(docPrep);
  word.SetScreenUpdating(false);
  BuildRoleMap(docPrep);
  PrepareForColours(docPrep, context);
  bool coloured = false;
  Timed(
      u"PrepareAfterFirstPrint: Time taken to color + populate paragraph structure with Inline elements "
      u"info:\t",
      [&] { coloured = ColorAndPopulateParagraphStructure(docPrep); });
  if (!coloured) return EndRequestAfterColourPass(context);
  Timed(u"PrepareAfterFirstPrint: CreateObjsTree\t:", [&] { CreateObjsTree(docPrep, document); });
  AcquireLinks(docPrep, document);
  AcquireShapes(docPrep, document);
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
