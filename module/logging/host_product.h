// Which host product the module runs beside: the full PDF product ("Pendrix") or its free viewer
// ("Viewra"), judged from the folder of the process's executable and the products' install paths.
#pragma once

#include <string>

namespace vlmx {

/// The folder of the process's executable: its path up to the last backslash.
std::u16string GetHostExecutableFolder();

/// "Viewra" when the executable lies under the viewer's install folder; "Pendrix" when it lies
/// under the full product's, or in a Microsoft folder while the full product is installed; else
/// "Viewra". Decided once per process.
std::string GetHostProductName();

/// The same decision, kept separately by the log manager.
std::string GetInstalledProductName();

/// The decision made now, without a cache.
std::string DetectHostProduct();

}  // namespace vlmx
