// Registers the engine library in the module table.
#pragma once

namespace standins::engine {

/// Registers "VLMXEngine.dll" with its three exports.
void Install();

}  // namespace standins::engine
