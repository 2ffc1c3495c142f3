// What Word's process holds when the add-in calls the module: Word's application, the host's
// PDF library, the conversion engine, and the module itself under its Windows name.
#pragma once

namespace cli {

/// Registers Word's application, the host PDF library, its siblings, the engine, the media player's
/// files and (when the host has it) the 3D helper library, and loads
/// the module as "VLMXWord.dll", as Word's loader would have. Calling it again changes nothing.
void InstallHostProducts();

}  // namespace cli
