// Figures that the engine tagged inside a footnote or endnote.
#pragma once

#include <cstdint>

#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Lifts the "Figure", "Chart" and "Diagram" kids of `note` (which stands at `index` in its
/// parent) out of the note into the parent, before the note and in their order; `*moved` gets
/// their number. E_FAIL on a host error, with the kids already lifted left where they went.
com::HRESULT HoistNoteFigures(TaggingContext& context, pdf::Element note, int32_t index, int32_t* moved);

}  // namespace vlmx
