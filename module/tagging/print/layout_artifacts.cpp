/*
 * Each stray object is deep-copied into an artifact container on the output page, and the record's
 * artifact handle and end count tell whether the next object may join the same container or needs
 * a new one.
 */
#include "module/tagging/print/layout_artifacts.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/tagging/print/artifact_groups.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/walk_objects.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"

namespace vlmx {

namespace {

/// The copy mode that copies what an object holds as well.
constexpr int32_t kDeepCopy = 2;

// The count stored after the last copy still matches while nothing was appended to the output. If
// it was 7 and a paragraph has since made it 8, the next object opens a new artifact and so keeps
// its place in the drawing order.
bool LayoutArtifactIsLast(const PageTagRecord& record) {
  return !record.m_layoutArtifact.IsNone() &&
         record.m_layoutArtifactEnd == ObjectCount(record.m_outputContent);
}

void OpenLayoutArtifact(PageTagRecord& record) {
  const pdf::Object properties =
      CallHost(pdf::PdfObj::NewDictionary, g_pConversionContext->pdfObjDocument, false, 1);
  CallHost(pdf::PdfObj::DictPutByKey, properties, "Type", NewNameObject("Layout"));
  record.m_layoutArtifact = CallHost(pdf::PageEditWrite::NewContent);
  const pdf::ContentObject container = NewArtifactContainer(properties, record.m_layoutArtifact);
  CallHost(pdf::PageEditWrite::InsertObject, record.m_outputContent, pdf::kInsertLast, container);
}

}  // namespace

void TagLayoutArtifactObject(PageTagRecord& record, pdf::ContentObject object) {
  if (!LayoutArtifactIsLast(record)) OpenLayoutArtifact(record);
  const pdf::ContentObject copy = CallHost(pdf::PageEditWrite::CopyObject, object, kDeepCopy);
  CallHost(pdf::PageEditWrite::InsertObject, record.m_layoutArtifact, pdf::kInsertLast, copy);
  CallHost(pdf::PageEditRead::Release, copy);
  // Taken after the insertion, so that a container just opened is counted; copies go inside it and
  // leave the page's own count alone.
  record.m_layoutArtifactEnd = ObjectCount(record.m_outputContent);
}

}  // namespace vlmx
