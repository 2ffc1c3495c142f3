/*
 * Appends one run of a text object to another text object, carrying the source's clip along.
 */
#include "module/tagging/pages/text_run_copy.h"

#include "module/include/hft_table.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/positions.h"

namespace vlmx {

void CopyTextRunWithClip(pdf::ContentObject source, int32_t runIndex, pdf::ContentObject holder) {
  const pdf::Clip clip = CallHost(pdf::PageEditRead::ClipOf, source);
  // A source without a clip leaves the holder's clip alone; otherwise the clip copied last
  // replaces the earlier one.
  if (!clip.IsNone())
    CallHost(pdf::PageEditWrite::SetClip, holder, CallHost(pdf::PageEditWrite::CopyClip, clip));
  CallHost(pdf::PageEditWrite::AddRun, holder, pdf::kInsertLast,
           CallHost(pdf::PageEditRead::RunAt, source, runIndex));
}

}  // namespace vlmx
