// One conversion: lays the document out, draws the chosen pages through the PDF library's
// tables, tags them, calls the listener and the progress callback, and hands the document back
// open and unsaved.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"
#include "standins/engine/pages/draw_context.h"

namespace engine {
struct EngineEnvironment;
struct EngineOptions;
struct EngineResult;
}  // namespace engine

namespace standins::engine {

/// Runs a conversion; returns one of the engine's conversion results. `mode` Printer draws the
/// pages as the PDF printer prints them.
int32_t Convert(const ::engine::EngineOptions& options, const ::engine::EngineEnvironment& environment,
                pdf::Document* document, ::engine::EngineResult* result,
                DrawingMode mode = DrawingMode::Engine);

}  // namespace standins::engine
