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
/// transparency, so the file must not be saved as one that has none.
bool FlattenEngineOutput(pdf::Document document);

}  // namespace vlmx
