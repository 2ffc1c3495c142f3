// The fusion of a list item's label and body into one body, for a body continued over a page break.
#pragma once

#include "module/tagging/rework_steps/element_merge.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// When `body` is an "LBody" whose "LI" starts with an "Lbl" holding marked content first, moves
/// the body's kids into the label, makes the label the item's "LBody" and removes the old body;
/// returns the former label. Otherwise, and on any error, returns the none element; changes made
/// before an error stay.
pdf::Element ConvertLabelToListBody(TaggingContext& context, pdf::Element body, const ElementMerge& merge);

}  // namespace vlmx
