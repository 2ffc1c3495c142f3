/*
 * Gathers unclaimed text runs in artifact containers at the end of the rebuilt page. The record
 * carries the state between calls, namely the text being filled and its source, so consecutive
 * runs of one source share a container, while a return to an earlier source opens another.
 */
#include "module/tagging/print/printing_artifacts.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/tagging/pages/text_run_copy.h"
#include "module/tagging/print/artifact_groups.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"

namespace vlmx {

namespace {

void OpenPrintingArtifact(PageTagRecord& record, pdf::ContentObject source, bool withType) {
  if (!record.m_printingHolder.IsNone()) CallHost(pdf::PageEditRead::Release, record.m_printingHolder);
  record.m_printingHolder = CallHost(pdf::PageEditWrite::NewText);
  const pdf::Object properties =
      CallHost(pdf::PdfObj::NewDictionary, g_pConversionContext->pdfObjDocument, false, 1);
  if (withType) CallHost(pdf::PdfObj::DictPutByKey, properties, "Type", NewNameObject("Printing"));
  const pdf::Content content = CallHost(pdf::PageEditWrite::NewContent);
  const pdf::ContentObject container = NewArtifactContainer(properties, content);
  CallHost(pdf::PageEditWrite::InsertObject, record.m_outputContent, pdf::kInsertLast, container);
  CallHost(pdf::PageEditWrite::InsertObject, content, pdf::kInsertLast, record.m_printingHolder);
  record.m_printingSource = source;
}

}  // namespace

void TagPrintingArtifactRun(PageTagRecord& record, pdf::ContentObject source, int32_t runIndex,
                            bool withType) {
  // The type counts only for the run that opens the artifact; later runs of the same source join
  // it as it stands.
  if (!(record.m_printingSource == source && !record.m_printingHolder.IsNone()))
    OpenPrintingArtifact(record, source, withType);
  CopyTextRunWithClip(source, runIndex, record.m_printingHolder);
  // OrderPageRegions reads this flag: together with footer graphics it keeps the page from being
  // reordered.
  record.m_printingArtifacts = 1;
}

}  // namespace vlmx
