// One call of the engine's conversion and what came of it.
#pragma once

#include <cstdint>

#include "platform/engine/result.h"
#include "platform/pdf/handles.h"

namespace engine {
struct EngineEnvironment;
struct EngineOptions;
}  // namespace engine

namespace vlmx {

/// The produced PDF (open, unsaved) and the engine's result record.
struct EngineOutcome {
  int32_t code = -1;  ///< The engine's result; -1 when the call threw.
  pdf::Document document;
  engine::EngineResult result;
};

/// Calls the engine's conversion; an exception out of it counts as result -1.
EngineOutcome CallEngineConvert(const engine::EngineOptions& options,
                                const engine::EngineEnvironment& environment);

/// The last-error code of an outcome: -2 for a cancel, -1 for any other failure or no PDF.
int32_t OutcomeError(const EngineOutcome& outcome);

}  // namespace vlmx
