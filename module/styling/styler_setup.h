// The styler of a structure pass: made as the pass begins, and the rework's calls into it.
#pragma once

#include "platform/com/dispatch_client.h"
#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class CDynamicViewStyler;
class TaggingContext;

/// Creates the context's styler over its Word document and PDF, reads the sections' text
/// columns and end pages. A COM error while it is made leaves the context without a styler (S_OK);
/// the result is that of reading the sections' end pages.
com::HRESULT CreateDynamicViewStyler(TaggingContext& context);

/// The context's styler on the dynamic route; null on the other route or without one.
CDynamicViewStyler* ActiveStyler(TaggingContext& context);

/// Tells the styler that the rework starts a page.
void StartStylerPage(TaggingContext& context, pdf::Object page);

/// Styles a paragraph-like element from its Word paragraph, which moves on past the display
/// equations the element holds. The styling may clear `*advance` (keep the paragraph for the next
/// element) and counts into the context's pending paragraphs; `stylingFlag` says that a path of
/// the cell was taken for its background. What the styling throws is reported and dropped.
void StyleParagraphElement(TaggingContext& context, pdf::Element element, com::Dispatch& paragraph,
                           uint8_t* advance, int16_t stylingFlag);

/// The styling that a top-level element calls for: notes, contents to merge later and anchored
/// figures. `index` is its number among its parent's kids.
void StyleTopLevelElement(TaggingContext& context, pdf::Element element, pdf::Atom type, int32_t index);

/// A list that starts afresh (neither continued nor merged) in a section laid out in several
/// columns gets its class, else its padding, from its Word paragraph under the cursor.
void StyleMultiColumnList(TaggingContext& context, pdf::Element list);

/// The styling of an element at any depth that its type calls for: a contents item's link
/// annotations become one.
void StyleWalkedElement(TaggingContext& context, pdf::Element element, pdf::Atom type);

/// Counts a top-level block on its page into the run of empty paragraphs, or turns the run before
/// it into space. The context's top-level elements end with it.
void StyleEmptyParagraphRun(TaggingContext& context, pdf::Element element);
/// Adds a top-level element whose paragraph lies in a table cell to the styler's list of them.
void NoteTableCellElement(TaggingContext& context, pdf::Element element);

}  // namespace vlmx
