// Layout attributes and Word style types of the elements that stand for Word paragraphs, and the
// block boxes of tables, figures and text boxes.
#pragma once

#include <cstdint>

#include "platform/com/dispatch_client.h"
#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Gives `element` what Word's `paragraph` says of it: a drop cap (when `checkDropCap`), the
/// "Layout" attributes of the paragraph's formatting (with detailed tagging on), its style name
/// as structure type role-mapped to the type it had, and an entry under its locator. When
/// `*advance` is set afterwards, `paragraph` moves on to the next Word paragraph. A drop cap
/// clears `*advance`. `stylingFlag` is handed to the dynamic-view styling, which, like the
/// locator entry, stops for good once the styling has found a layout too complex for the
/// dynamic view. E_FAIL for an empty paragraph and after a Word or host error.
com::HRESULT ApplyLayoutAttributes(TaggingContext& context, pdf::Element element, com::Dispatch& paragraph,
                                   uint8_t* advance, bool checkDropCap, int16_t stylingFlag);

/// Gives a table, figure or text box a "Layout" attribute with "Placement" "Block" and the
/// element's box (or the US Letter page when `useElementBox` is off). E_FAIL on a host error.
com::HRESULT AddBlockLayoutAttribute(TaggingContext& context, pdf::Element element, bool useElementBox);

/// Puts the box of a page content object into `dictionary` as its only "BBox". Opens no frame.
com::HRESULT SetBBoxFromContentObject(TaggingContext& context, pdf::Object dictionary,
                                      pdf::ContentObject contentObject);

}  // namespace vlmx
