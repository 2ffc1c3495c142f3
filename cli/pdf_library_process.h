// What the add-in's process holds when it secures a PDF: the host's PDF library and the module
// under its Windows name.
#pragma once

namespace cli {

/// Registers the host PDF library and its siblings in the module table and loads the module as
/// "VLMXWord.dll", as Word's loader would have. Changes nothing when the module is there.
void InstallPdfLibrary();

}  // namespace cli
