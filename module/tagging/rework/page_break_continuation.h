// Paragraphs and lists that a page break cut: the steps that decide whether an element on a new
// page continues the element before it, join it, or give it its Layout and consume its Word
// paragraph. The Word cursor moves lazily: elements count the paragraphs they consume, and the
// steps that need the cursor's page or locator apply the count first.
#pragma once

#include <cstdint>

#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Makes `page` the rework's current PDF page. Returns S_OK.
com::HRESULT BeginReworkPage(TaggingContext& context, pdf::Object page);

/// On the dynamic route, moves the Word cursor over paragraphs that hold only a section break;
/// true when it moved. Word errors pass to the caller.
bool SkipSectionBreakParagraphs(TaggingContext& context);

/// After a page change: sets `*continued` when the element of type `type` continues the
/// previous page's element, that is when Word's paragraph at the cursor began on an earlier
/// page. `*offset` counts the notes, figures and text boxes stepped over on the dynamic route.
/// E_FAIL when Word's cursor cannot be moved.
com::HRESULT TestBlockContinuation(TaggingContext& context, pdf::Atom type, int32_t* offset, bool* continued);

/// For a top-level list: sets `*continued` when its first item continues the previous list's
/// last item, and `*merge` when the list goes on the previous list; `*sibling` then gets the
/// section's kid before it. The result of moving the Word cursor.
com::HRESULT ReworkList(TaggingContext& context, pdf::Element list, pdf::Element section,
                        pdf::Element* sibling, int32_t depth, int32_t index, bool pageChanged,
                        bool* continued, int32_t offset, bool* merge);

/// For a paragraph-like element: with `*continued`, joins it into the element it continues
/// (`*remove` then asks the walk to remove it); otherwise consumes its Word paragraph and gives
/// it its Layout (`*laidOut`). Clears `*continued` and `*merge`. Negative only when a join or
/// a step failed.
com::HRESULT JoinContinuedBlock(TaggingContext& context, pdf::Element element, int32_t depth, int32_t* index,
                                int32_t* count, pdf::Atom type, int32_t offset, bool* continued, bool* remove,
                                bool* laidOut, bool* merge);

}  // namespace vlmx
