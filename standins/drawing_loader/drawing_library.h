// The drawing library (drawing/drawing_functions.h), loaded once for the process when it is first
// needed.
#pragma once

#include "standins/drawing/drawing_functions.h"

namespace standins::drawing {

/// The file that the loader looks for beside the platform library, where the build and the
/// installation put it.
inline constexpr char kDrawingLibraryFile[] = "libvlmx_drawing.so";

/// The library's functions; null when it cannot be loaded, and then on every later call too.
/// Loading it takes a hold on fontconfig that lasts as long as the process.
const DrawingFunctions* TheDrawingLibrary();

}  // namespace standins::drawing
