// The rework's steps for figures, text boxes and inline shapes: their block layout, their
// identifiers and the pages that hold floating objects.
#pragma once

#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// A section-level "Figure" or "TextBox": gives it a block "Layout" attribute with its own box,
/// files it under its identifier and lists its page among the pages with floating objects. When
/// the layout succeeded, `*descend` is cleared: the walk does not go into it. Returns the layout
/// step's result; a host error of the registration passes to the caller.
com::HRESULT ReworkFigureOrTextBox(TaggingContext& context, pdf::Element element, pdf::Atom type,
                                   bool* descend);

/// Files every "InlineShape" kid of `element` under its identifier; on the dynamic view a kid that
/// shows more than pictures is first grouped into a new "InlineShape" that takes its place and is
/// filed instead. Every error ends it quietly.
void ReworkInlineShapes(TaggingContext& context, pdf::Element element);

}  // namespace vlmx
