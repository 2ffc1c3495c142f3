#include "module/workflow/post_process.h"

#include "module/capture/source_attachment.h"
#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/include/last_error.h"
#include "module/include/request_access.h"
#include "module/include/request_globals.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/catalog_language.h"
#include "module/structmodel/conformance_identification.h"
#include "module/structmodel/doc_info.h"
#include "module/structmodel/embedded_files.h"
#include "module/structmodel/page_range_selection.h"
#include "module/structmodel/save_pdf.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/xmp_source_info.h"
#include "module/styling/document_root.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/table_style_step.h"
#include "module/tagging/rework_steps/link_destinations.h"
#include "module/tagging/rework_steps/structure_fixups.h"
#include "module/tagging/rework_steps/structured_destination_builder.h"
#include "module/tagging/tagging_context.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/engine_settings.h"
#include "module/workflow/follow_up_actions.h"
#include "module/workflow/password_security.h"
#include "module/workflow/post_print_pass.h"
#include "module/workflow/printed_copy.h"
#include "module/workflow/step_log.h"
#include "module/workflow/usage_event.h"
#include "platform/addin/conversion_options.h"
#include "platform/com/dispatch_client.h"
#include "platform/engine/result.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

namespace s = addin::settings;

constexpr int32_t kPdfXFirst = 7;
constexpr int32_t kPdfXLast = 8;
constexpr int32_t kPdfAFirst = 1;
constexpr int32_t kPdfALast = 6;
constexpr int32_t kLastWordWithoutWebCopy = 14;
constexpr int32_t kCreationFinishMode = 1;
constexpr int32_t kElementCreationMode = 1;

void EnsureWordObjects(CConversionContext& context) {
  if (!context.wordApp)
    context.wordApp = com::Dispatch(g_spActiveDocument).Get<com::Ptr<com::IDispatch>>(u"Application");
  if (context.docPrep) return;
  context.docPrep = MakeDocPrepContext(true);
  context.docPrep->document = g_spActiveDocument;
  context.wordDocument = g_spActiveDocument;
  const com::Dispatch document(g_spActiveDocument);
  context.docPrep->sourcePath = com::Bstr(document.Get<std::u16string>(u"FullName"));
  context.docPrep->sourceName = com::Bstr(document.Get<std::u16string>(u"Name"));
}

/// The styler's passes over the finished tree: destinations, list nesting and continued
/// elements when it builds destinations, and in any case its queued figures.
void RunStylerPostPasses(TaggingContext& taggingContext) {
  CDynamicViewStyler& styler = *taggingContext.m_styler;
  if (StructuredDestinationBuilder* builder = StructuredDestinationBuilderOf(taggingContext)) {
    AddStructuredDestinations(builder);
    styler.NestListsByLevel();
    styler.MergeContinuedElements();
  }
  styler.GroupPendingFigures();
}

void RunDynamicViewWorkflow(const CConversionContext& context, TaggingContext* taggingContext) {
  if (!IsDynamicPDFCreationActive(context)) return;
  LogStepLine(u"VBA::PostProcessEMFPDDoc:Create Dynamic PDF workflow has started.");
  if (taggingContext != nullptr && taggingContext->m_styler) RunStylerPostPasses(*taggingContext);
  LogStepLine(u"VBA::PostProcessEMFPDDoc:Create Dynamic PDF workflow has Ended.");
}

void EmbedJobOptionsFile(const CConversionContext& context) {
  if (!GetSetting(AddinSettings(), engine_settings::EmbedJobOptionsFile)) return;
  const std::u16string path = CallMethod<std::u16string>(AddinSettings(), s::JobOptionsPath, com::Bstr(u""));
  EmbedSourceDocumentCopy(context.pdfDocument, path);
}

void WriteDocumentInformation(CConversionContext& context) {
  WriteXmpSourceInfo(context);
  WriteCreatorTitleAuthor(context);
  if (context.settings.documentProperties != 0) {
    WriteBuiltInDocumentProperties(context);
    WriteCustomDocumentProperties(context);
  } else if (context.settings.conformance >= kPdfXFirst && context.settings.conformance <= kPdfXLast) {
    WriteDocumentTitle(context);
  }
}

void WritePageLayout(const CConversionContext& context, const engine::EngineResult* result) {
  const char* layout = result != nullptr && result->twoPageLayout != 0 ? "TwoPageLeft" : "OneColumn";
  const pdf::Object catalog = CallHost(pdf::PdfObj::Catalog, context.pdfObjDocument);
  CallHost(pdf::PdfObj::DictPut, catalog, MakeAtom("PageLayout"),
           CallHost(pdf::PdfObj::NewName, context.pdfObjDocument, false, MakeAtom(layout)));
}

void WriteConformance(const CConversionContext& context) {
  WritePdfaIdentification(context.pdfDocument, context.settings.conformance);
  WritePdfuaIdentification(context.pdfDocument, context.settings.pdfUA != 0);
  if (context.settings.conformance < kPdfAFirst || context.settings.conformance > kPdfALast) return;
  if (!g_spAddinWord) throw com::Error(com::E_POINTER, "no add-in Word object");
  LogStepLine(u"VBA::PostProcessEMFPDDoc:Get PDF Extention.");
  std::u16string block = CallMethod<std::u16string>(g_spAddinWord.Get(), addin::word_object::XmpBlock);
  LogStepLine(u"VBA::PostProcessEMFPDDoc:Insert PDF Extention.");
  InsertIntoXmpPacket(context.pdfDocument, std::move(block));
}

void AttachSource(CConversionContext& context) {
  if (context.settings.attachSource == 0 || !context.docPrep) return;
  if (context.settings.wordMajorVersion > kLastWordWithoutWebCopy && !g_bstrWebDocFullName.Empty()) return;
  AttachSourceDocument(*context.docPrep);
}

void FinishCreationTimeStructure(const CConversionContext& context) {
  if (!IsDynamicPDFCreationActive(context) || context.dynamicViewFailed) return;
  TryHostStep("PostProcessEMFPDDoc creation finish", [&] {
    CallHost(pdf::FTDocCreationPrivate::FinishDocument, context.pdfDocument, kCreationFinishMode);
    CallHost(pdf::FTDocCreationPrivate::FinishDynamicView,
             pdf::DynamicView(reinterpret_cast<uint64_t>(context.engineOutput)));
  });
}

/// Wraps the tree root's first kid in a "Document" element. A kid that already is one (the
/// dynamic view's root) stays as it is: a document inside the document would claim that the file
/// holds one complete document within another.
void WrapInDocumentElement(const CConversionContext& context) {
  const bool wrapped = TryHostStep("PostProcessEMFPDDoc document root", [&] {
    pdf::Element root;
    if (!CallHost(pdf::StructRead::Root, context.pdfDocument, &root) || root.IsNone()) return;
    if (CallHost(pdf::StructRead::RootKidCount, root) < 1) return;
    pdf::Element kid;
    CallHost(pdf::StructRead::RootKidAt, root, 0, &kid);
    if (kid.IsNone() || CallHost(pdf::StructRead::Type, kid) == GetDocumentAtom()) return;
    CallHost(pdf::StructWrite::RemoveRootKid, root, kid);
    pdf::Element document;
    CallHost(pdf::FTDocCreationPrivate::CreateElement, context.pdfDocument, &document, MakeAtom("Document"),
             kElementCreationMode);
    if (document.IsNone()) return;
    CallHost(pdf::StructWrite::InsertKid, document, kid, pdf::kInsertLast);
    CallHost(pdf::StructWrite::InsertRootKid, root, document, pdf::kInsertFirst);
  });
  if (!wrapped) LogStepLine(u"VBA::PostProcessEMFPDDoc:Could not add root tag Document.");
}

void SaveAndClose(CConversionContext& context, const engine::EngineResult* result) {
  SavePdfDocument(context, true, result);
  if (context.pdfDocument.IsNone()) return;
  context.pageCount = CallHost(pdf::DocModel::PageCount, context.pdfDocument);
  CallHost(pdf::DocModel::Close, context.pdfDocument);
  context.pdfObjDocument = pdf::ObjDocument();
  context.pdfDocument = pdf::Document();
}

void FillUsageRecord(CConversionContext& context) {
  if (context.settings.collectUsageEvents == 0 || !context.usageEvent || context.usageEventInfo == nullptr)
    return;
  CUsageEvent& usage = *context.usageEvent;
  const addin::UsageEventInfo& info = *context.usageEventInfo;
  usage.StopTimer();
  usage.SetEventTexts(com::Bstr(std::u16string_view(info.eventName ? info.eventName : u"")),
                      com::Bstr(std::u16string_view(info.text2 ? info.text2 : u"")),
                      com::Bstr(std::u16string_view(info.text3 ? info.text3 : u"")), 0);
  usage.SetAddinObjects(com::Ptr<com::IDispatch>(context.progressSink.Get()),
                        com::Ptr<com::IDispatch>(AddinSettings()));
  usage.SetResultCode(g_nLastError);
  usage.SetReportText(com::Bstr(com::Dispatch(context.wordDocument).Get<std::u16string>(u"FullName")));
  usage.SetReportFilePath(com::Bstr(g_strFinalPdfPath));
}

/// The password security the settings ask for; a shared output is secured by the share flow.
/// False when it failed: the document must then not be saved.
bool SecureDocument(CConversionContext& context) {
  if (context.shareRequested) return true;
  return ApplySecuritySettingsToDocument(context);
}

/// The dynamic view's tables styled from Word's HTML export, and its "Document" root with the
/// captions moved under their tables and figures.
void FinishDynamicViewTree(CConversionContext& context, TaggingContext* taggingContext) {
  if (!IsDynamicPDFCreationActive(context)) return;
  RunTableStyleStep(context);
  if (taggingContext == nullptr) return;
  BuildDocumentRoot(context.pdfDocument, pdf::DynamicView(reinterpret_cast<uint64_t>(context.engineOutput)));
  RunCaptionMoves(taggingContext);
}

/// The steps from the conformance on, which need the document the page range left. False when
/// the security failed and the document was left unsaved.
bool FinishSelectedDocument(CConversionContext& context, const engine::EngineResult* result,
                            const std::u16string& printedCopyPath) {
  WriteConformance(context);
  AttachSource(context);
  FinishCreationTimeStructure(context);
  if (!SecureDocument(context)) return false;
  SetCatalogLangFromWord(context);
  TakeOverPrintedCopy(
      result, printedCopyPath,
      context.settings.optionsFlag85 != 0 ? kPrintedCopyLongWaitRounds : kPrintedCopyShortWaitRounds);
  WrapInDocumentElement(context);
  SaveAndClose(context, result);
  return true;
}

}  // namespace

void PostProcessEMFPDDoc(const engine::EngineResult* result, bool* progressWindowOpen,
                         std::u16string printedCopyPath, TaggingContext* taggingContext,
                         MediaRecordStore* mediaPages) {
  LogStepLine(u"VBA::PostProcessEMFPDDoc:Post Processing of EMFPDDoc has Started...");
  CConversionContext& context = RequestContext();
  EnsureWordObjects(context);
  context.pdfObjDocument = CallHost(pdf::DocModel::ObjDocumentOf, context.pdfDocument);
  PostProcessPrintedPdf(context, mediaPages);
  RunDynamicViewWorkflow(context, taggingContext);
  RunStructureFixups(taggingContext);
  EmbedJobOptionsFile(context);
  WriteDocumentInformation(context);
  WritePageLayout(context, result);
  // The tree is finished before the page range: a selection copies the pages into a new document
  // and closes the one whose elements the tagging context and the table list hold.
  FinishDynamicViewTree(context, taggingContext);
  ApplyPageRangeSelection(context);
  // A failed selection closed the document and set -1: there is nothing left to finish.
  const bool saved =
      !context.pdfDocument.IsNone() && FinishSelectedDocument(context, result, printedCopyPath);
  FillUsageRecord(context);
  if (saved) RunFollowUpActions(context, progressWindowOpen);
}

}  // namespace vlmx
