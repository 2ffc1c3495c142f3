// The link pass of the printed pages: the marker runs that the marking typed before every
// hyperlink, note reference and marked paragraph are read and taken off each page, and the
// visible text after a link's marker gives the link's rectangles, which become "Link"
// annotations once the link's text is complete.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

struct PageTagRecord;

/// Forgets the marker being read, the current link and the last "R" page of an earlier pass,
/// and empties the page-marker list; called before the first page of each pass.
void ResetLinkPassState();

/// Reads the markers and links of the page open in `record` (its output page and content) and
/// removes the marker runs from the content; the caller writes the content back. A link whose
/// text goes on past the page stays current for the next page.
void TagPageLinks(PageTagRecord& record);

/// Examines one run (its quad in page space): true when the caller must remove it, or split it
/// into one-character runs when the record's m_runsChanged is set.
bool HandleRunMarkers(PageTagRecord& record, pdf::ContentObject text, int32_t run,
                      const pdf::FixedQuad& quad);

/// The whole pass over the printed PDF of the request: the state reset, then each page opened,
/// its links tagged, and its content written back and released. A host error ends only the
/// page it happened on.
void RunLinkPass(int32_t pageCount);

/// Makes the annotations of the current link's rectangles collected so far; the link stays
/// current, so that its text may go on on the next page.
void FinishPendingLink(PageTagRecord& record);

}  // namespace vlmx
