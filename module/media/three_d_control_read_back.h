// The 3D control of an inline shape read back during a conversion: its record with the model,
// the default view and the script, and its 3D annotation on the printed page.
#pragma once

#include <cstdint>
#include <memory>

#include "module/media/media_geometry.h"
#include "platform/word/forward.h"

namespace vlmx {

class C3DData;

/// For an inline 3D control, with the conversion's 3D option on: makes the record (the shape's box
/// without its widening, with its "Annot" element) into `record`, which keeps it whatever follows;
/// reads the model and the script (a failure of either only leaves it empty) and the current view,
/// and writes the annotation when the shape's page (1-based) was printed. Other failures (a
/// failing Word call, a control without its interface, the view, the annotation) pass to the
/// caller. Nothing happens for another object.
void ReadBack3DControl(const word::InlineShape& shape, const WordBox& widenedBox, int32_t pageNumber,
                       float pageHeight, std::unique_ptr<C3DData>& record);

}  // namespace vlmx
