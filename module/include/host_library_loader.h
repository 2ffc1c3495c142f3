// Loading, starting and stopping the host PDF library and its siblings, once per process.
#pragma once

#include <cstdint>

namespace vlmx {

struct HostLibraryLoaderState;

/// Loads the conversion engine once the host library is there; set by the engine step. Its
/// result, taken as a byte, is what EnsureHostLibraryLoaded answers when asked for the engine.
using EngineLoader = int32_t (*)(HostLibraryLoaderState& state);

/// The module's one record of the host library, shared with the engine loader.
struct HostLibraryLoaderState {
  /// Set once this module has attempted the host library load, also when it failed.
  bool hostLoadAttempted = false;
  /// The engine step's loader; null while there is none (the engine then counts as missing).
  EngineLoader loadEngine = nullptr;
};

/// The process's loader state.
extern HostLibraryLoaderState g_HostLibraryLoaderState;

/// Loads and starts the host library when this process has not attempted it yet (marked by the
/// local atom "KDXLAlreadyLoaded", set also after a failure): 1 when that load succeeded, 0 when
/// nothing was loaded or it failed. With `loadEngine`, the result is instead that of loading the
/// engine.
int32_t EnsureHostLibraryLoaded(HostLibraryLoaderState& state, bool loadEngine);

/// Loads the host library and its siblings from the install folder, starts them and fetches the
/// tables; or takes a host library that another component loaded. False, with nothing left
/// loaded, when any step fails.
bool LoadHostLibrary();

/// Whether the host product is installed as a 64-bit product (read once per process; a REG_DWORD
/// 1 under its Installer key).
bool IsHostProduct64Bit();

/// Whether the host library is loaded and its tables fetched, so that host calls can be made.
bool IsHostLibraryStarted();

/// Stops and unloads what this module loaded and started; forgets the tables. Swallows every
/// error.
void UnloadHostLibrary();

/// Deletes the mark "KDXLAlreadyLoaded", so that the next EnsureHostLibraryLoaded tries again.
void ClearHostLibraryLoadMark();

}  // namespace vlmx
