// The engine step's transparency flattening: when the output's conformance or compatibility
// allows no transparency, with the add-in's flattening settings.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

struct ConversionSettings;

/// True when the output may hold no transparency: PDF/A-1, PDF/X-3 or compatibility level 4 or lower.
bool NeedsTransparencyFlattening(const ConversionSettings& settings);

/// Flattens the document's transparent pages with the defaults, overlaid by the add-in's settings
/// when it gives them. False when a page could not be flattened: that page keeps its
/// transparency, so the file must not claim a conformance that allows none.
bool FlattenEngineOutput(pdf::Document document);

/// Leaves out the PDF/A-1 or PDF/X-3 claim of a file whose transparency could not be flattened,
/// and logs it; other claims (PDF/UA, PDF/A-2 and -3) allow transparency and stay.
void DropTransparencyBoundClaim(ConversionSettings& settings);

}  // namespace vlmx
