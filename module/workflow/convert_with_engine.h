// The engine road: the engine prints the Word document into a PDF, which the module finishes
// and saves.
#pragma once

#include <cstdint>

#include "platform/com/dispatch.h"

namespace vlmx {

/// Loads the host library and the engine, prepares the document, has the engine convert it,
/// runs the structure pass and the post-processing up to the saved PDF, and puts the Word
/// document back on every path (a never-saved `newDocument` is left open). Returns
/// g_nLastError: 0, -1 failure, -2 cancel, -16 no engine. Word's and the add-in's COM errors
/// pass to the caller.
int32_t ConvertWithEngine(com::IDispatch* wordApp, bool newDocument);

}  // namespace vlmx
