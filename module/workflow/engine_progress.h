// The engine's share of the progress bar and the callback through which it reports.
#pragma once

#include <cstdint>

namespace vlmx {

/// The structure pass's share of the bar: 0.2 with tagging, 0 without.
extern float g_fTaggingProgressShare;
/// The share left to the rest of the conversion.
extern const float g_fReservedProgressShare;
/// The engine's last reported progress (0 to 1); reset before each engine call.
extern float g_fLastEngineProgress;

/// The engine's progress callback: turns its overall progress into percentage points of the
/// engine's share (65% with tagging, 85% without) and reports them. 1 goes on, 0 cancels.
int32_t EngineProgressCallback(void* unused, float progress, const char16_t* text);

}  // namespace vlmx
