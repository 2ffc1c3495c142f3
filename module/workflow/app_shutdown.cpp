#include "module/include/errors/swallow.h"
#include "module/include/exports.h"
#include "module/include/host_library_loader.h"
#include "module/sharing/server_bridge.h"
#include "module/workflow/engine_library.h"

VLMX_EXPORT void VellumixAppShutdown() {
  vlmx::Swallow(vlmx::ErrorKinds::Any, "VellumixAppShutdown", [] {
    vlmx::ReleaseServerBridge();
    vlmx::UnloadEngineLibrary();
    vlmx::UnloadHostLibrary();
    vlmx::ClearHostLibraryLoadMark();
  });
}
