// The engine library's exports, as the module table registers them.
#pragma once

#include <cstdint>

#include "platform/engine/exports.h"

namespace standins::engine {

/// "VLMXEngineInitLibs": adopts the PDF library's tables.
int32_t EngineInitLibs(const pdf::EngineHftSet* tables);
/// "VLMXEngineConvertDoc": converts the Word document of the environment.
int32_t EngineConvertDoc(int32_t version, const ::engine::EngineOptions* options,
                         const ::engine::EngineEnvironment* environment, pdf::Document* document,
                         ::engine::EngineResult* result);
/// "VLMXEngineUnloadLibs": lets go of the tables.
void EngineUnloadLibs();

/// The window that the last conversion's dialogs would have as their owner (the environment's
/// window); null before any conversion or when the module gave none.
void* LastConversionOwner();

}  // namespace standins::engine
