// Opening and saving PDF files through the module's own calls into the library, for tests of the
// module's passes that work on a file.
#pragma once

#include <filesystem>

#include "platform/pdf/handles.h"

namespace vlmx_test {

/// Opens a file through the library, starting it through the module's loader when needed.
pdf::Document OpenThroughModule(const std::filesystem::path& path);

/// Saves a document in full to `target` and closes it.
void SaveAndCloseThroughModule(pdf::Document document, const std::filesystem::path& target);

}  // namespace vlmx_test
