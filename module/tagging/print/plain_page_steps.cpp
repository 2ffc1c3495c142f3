/*
 * Gathers printing runs into untyped text objects at the end of the output content, sharing one
 * holder between successive runs of the same source text.
 */
#include "module/include/hft_table.h"
#include "module/tagging/print/page_steps.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/positions.h"

namespace vlmx {

void PlainPageSteps::TagPrintingArtifactRun(PageTagRecord& record, pdf::ContentObject text, int32_t run,
                                            bool) const {
  // The paragraph tagger empties m_printingSource at an overprinted run, so the next printing run
  // starts a new holder even within the same text.
  if (record.m_printingSource != text || record.m_printingHolder.IsNone()) {
    record.m_printingHolder = CallHost(pdf::PageEditWrite::NewText);
    record.m_printingSource = text;
    CallHost(pdf::PageEditWrite::InsertObject, record.m_outputContent, pdf::kInsertLast,
             record.m_printingHolder);
  }
  CallHost(pdf::PageEditWrite::AddRun, record.m_printingHolder, pdf::kInsertLast,
           CallHost(pdf::PageEditRead::RunAt, text, run));
}

}  // namespace vlmx
