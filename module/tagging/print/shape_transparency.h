// The transparency of Word shapes given back to their printed paths and images: the comparison
// print shows each marked shape in a marker colour, and the matching object of the output page
// gets the fill opacity recorded for that shape.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

struct PageTagRecord;

/// Gives a filled path or an image of the output page the transparency of the marked shape it
/// matches in the comparison print; anything else is left alone.
void ApplyShapeTransparency(PageTagRecord& record, pdf::ContentObject object);

/// Sets a fill opacity of 1 - transparency on the object, through a new extended graphics state.
void SetObjectFillOpacity(PageTagRecord& record, pdf::ContentObject object, double transparency);

}  // namespace vlmx
