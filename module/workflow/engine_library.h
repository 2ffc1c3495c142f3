// The conversion engine library: loaded and started once per process, freed at shutdown.
#pragma once

#include "platform/win/module_table.h"

namespace vlmx {

struct HostLibraryLoaderState;

/// Loads and starts the engine once per process. The handle is kept only once the engine took
/// the host's tables and started, so a failed start is tried again next time. True when the
/// engine is ready.
bool LoadEngineLibrary(HostLibraryLoaderState& state);

/// Makes the host-library loader load the engine when the engine route asks for it.
void InstallEngineLoader();

/// The started engine, or null.
win::HMODULE EngineModule();

/// Lets the engine go of the host's tables and frees it; nothing when it is not loaded.
void UnloadEngineLibrary();

}  // namespace vlmx
