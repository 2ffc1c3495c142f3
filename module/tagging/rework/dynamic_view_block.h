// The dynamic view's step for each block of a section, after the block's own rework step.
#pragma once

#include <cstdint>

#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// What the block step answers for a "Chart": the rework goes on with the next kid and neither
/// walks into the chart nor does anything else for it.
inline constexpr com::HRESULT kChartNotWalked = 0x4DE;

/// A section-level "Chart" is filed under its shape identifier and proposed to the rasterizer as a
/// "Figure" (kChartNotWalked); every other block gets its line analysis for the detectors of its
/// page (S_OK). The pages' records reach the detectors at each page change and after the
/// section's last kid, in the walk. Host errors pass to the caller.
com::HRESULT ProcessDynamicViewBlock(TaggingContext& context, pdf::Element element, pdf::Element parent,
                                     int32_t index, pdf::Atom type);

}  // namespace vlmx
