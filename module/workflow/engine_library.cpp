#include "module/workflow/engine_library.h"

#include <string>

#include "module/include/hft_table.h"
#include "module/include/host_library_loader.h"
#include "module/workflow/converter_install_path.h"
#include "platform/engine/exports.h"
#include "platform/pdf/engine_hft_set.h"

namespace vlmx {

namespace {

constexpr std::u16string_view kEngineRelativePath = u"\\..\\Vellumix\\Office\\x64\\VLMXEngine.dll";

win::HMODULE& Engine() {
  static win::HMODULE engine = nullptr;
  return engine;
}

/// Hands the host's tables to a loaded engine; true when it started.
bool StartEngine(win::HMODULE module) {
  pdf::EngineHftSet tables{};
  if (!FillEngineHftSet(module, &tables)) return false;
  const auto initLibs =
      win::ProcAs<engine::InitLibsFunction>(win::GetProcAddress(module, engine::kInitLibsExport));
  return initLibs != nullptr && initLibs(&tables) >= engine::kInitSucceeded;
}

int32_t LoadEngineForLoader(HostLibraryLoaderState& state) { return LoadEngineLibrary(state) ? 1 : 0; }

}  // namespace

bool LoadEngineLibrary(HostLibraryLoaderState& /*state*/) {
  if (Engine() != nullptr) return true;
  const win::HMODULE module =
      win::LoadLibraryW(GetConverterInstallPath() + std::u16string(kEngineRelativePath));
  if (module == nullptr) return false;
  if (!StartEngine(module)) {
    win::FreeLibrary(module);
    return false;
  }
  Engine() = module;
  return true;
}

void InstallEngineLoader() { g_HostLibraryLoaderState.loadEngine = &LoadEngineForLoader; }

win::HMODULE EngineModule() { return Engine(); }

void UnloadEngineLibrary() {
  if (Engine() == nullptr) return;
  if (const auto unload =
          win::ProcAs<engine::UnloadLibsFunction>(win::GetProcAddress(Engine(), engine::kUnloadLibsExport)))
    unload();
  win::FreeLibrary(Engine());
  Engine() = nullptr;
}

}  // namespace vlmx
