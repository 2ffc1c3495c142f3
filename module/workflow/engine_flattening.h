// The engine step's transparency flattening: when the output's conformance or compatibility
// allows no transparency, with the add-in's flattening settings.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

struct ConversionSettings;

/// True when the output may hold no transparency: PDF/A-1, PDF/X-3 or compatibility level 4 or lower.
bool NeedsTransparencyFlattening(const ConversionSettings& settings);

/// Flattens the document's transparent pages with the defaults, overlaid by the add-in's settings
/// when it gives them. The flattening's own result is not used: a page it cannot flatten keeps
/// its content.
void FlattenEngineOutput(pdf::Document document);

}  // namespace vlmx
