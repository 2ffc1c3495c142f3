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
/// equations the element holds.
void StyleParagraphElement(TaggingContext& context, pdf::Element element, com::Dispatch& paragraph);

/// The styling that a top-level element's type calls for: notes and lists.
void StyleTopLevelElement(TaggingContext& context, pdf::Element element, pdf::Atom type);

}  // namespace vlmx
