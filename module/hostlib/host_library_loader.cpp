#include "module/include/host_library_loader.h"

#include <optional>
#include <string>

#include "module/hostlib/host_library_start.h"
#include "module/hostlib/kdxl_data.h"
#include "module/hostlib/registry_values.h"
#include "module/hostlib/sibling_libraries.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/logging/process_cache.h"
#include "module/logging/registry.h"
#include "platform/pdf/host_library.h"
#include "platform/win/atoms.h"
#include "platform/win/files.h"
#include "platform/win/module_table.h"

namespace vlmx {

HostLibraryLoaderState g_HostLibraryLoaderState;

namespace {

constexpr std::u16string_view kLoadedAtom = u"KDXLAlreadyLoaded";
constexpr std::u16string_view kOwnModule = u"VLMXWord.dll";
constexpr std::u16string_view kConverterKey = u"SOFTWARE\\Orvel\\Pendrix Kalvester\\QX";
constexpr std::u16string_view kInstallPathValue = u"InstallPath";
constexpr std::u16string_view kInstallerKey = u"Software\\Orvel\\Orvel Pendrix\\QX\\Installer";
constexpr std::u16string_view k64BitValue = u"Is64BitProduct";
constexpr std::u16string_view k32BitFolder = u"\\x64";

/// The host library as this module holds it.
struct HostLibrary {
  win::HMODULE handle = nullptr;
  /// Loaded and started by this module (not borrowed from another component).
  bool startedByThisModule = false;
};

HostLibrary& Host() {
  static HostLibrary host;
  return host;
}

/// Puts the current directory back when it goes, if it was changed.
class CurrentDirectoryGuard {
 public:
  CurrentDirectoryGuard() : saved_(win::GetCurrentDirectoryW()) {}
  ~CurrentDirectoryGuard() {
    if (changed_) win::SetCurrentDirectoryW(saved_);
  }
  CurrentDirectoryGuard(const CurrentDirectoryGuard&) = delete;
  CurrentDirectoryGuard& operator=(const CurrentDirectoryGuard&) = delete;
  void ChangeTo(const std::u16string& folder) { changed_ = win::SetCurrentDirectoryW(folder) || changed_; }

 private:
  std::u16string saved_;
  bool changed_ = false;
};

/// Sets the library search folder for its lifetime and resets it afterwards.
class DllDirectoryGuard {
 public:
  explicit DllDirectoryGuard(const std::u16string& folder) : set_(win::SetDllDirectoryW(folder.c_str())) {}
  ~DllDirectoryGuard() {
    if (set_) win::SetDllDirectoryW(nullptr);
  }
  DllDirectoryGuard(const DllDirectoryGuard&) = delete;
  DllDirectoryGuard& operator=(const DllDirectoryGuard&) = delete;

 private:
  bool set_;
};

bool HasOwnModuleFileName() {
  const win::HMODULE self = win::GetModuleHandleW(kOwnModule);
  return self != nullptr && !win::GetModuleFileNameW(self).empty();
}

/// The converter's install folder; nothing when it is not installed (no value, or an empty one).
std::optional<std::u16string> ConverterFolder() {
  std::u16string folder;
  CRegistry().GetStringValue(win::HKEY_LOCAL_MACHINE, kConverterKey, kInstallPathValue, folder, u"");
  if (folder.empty()) return std::nullopt;
  return folder;
}

std::u16string DllFolderOf(const std::u16string& converterFolder) {
  return IsHostProduct64Bit() ? converterFolder : converterFolder + std::u16string(k32BitFolder);
}

/// Takes the core table of the loaded host library and fetches the others; on failure forgets
/// every table.
bool FetchTablesOf(win::HMODULE host) {
  const auto core = win::ProcAs<pdf::GetCoreHftFunction>(win::GetProcAddress(host, pdf::kGetCoreHftExport));
  if (core != nullptr) {
    SetCoreHft(core());
    if (FetchHostHfts()) return true;
  }
  ClearHostHfts();
  return false;
}

bool UseLibraryOfAnotherComponent(win::HMODULE loaded) {
  if (!FetchTablesOf(loaded)) return false;
  Host().handle = loaded;
  Host().startedByThisModule = false;
  return true;
}

void FreeHostAndSiblings() {
  win::FreeLibrary(Host().handle);
  Host().handle = nullptr;
  FreeSiblingLibraries();
}

win::HMODULE LoadHostFrom(const std::u16string& dllFolder) {
  const DllDirectoryGuard searchFolder(dllFolder);
  return win::LoadLibraryW(pdf::kHostLibraryFile);
}

/// Loads the host library beside the siblings and starts it; false with both freed on failure.
bool LoadAndStartHost(const std::u16string& dllFolder) {
  Host().handle = LoadHostFrom(dllFolder);
  if (Host().handle == nullptr) {
    FreeSiblingLibraries();
    return false;
  }
  KDXLDataRecord record;
  record.Get()->hostLibrary = Host().handle;
  record.Fill();
  if (KDXLInit(record.Get()) != 0) {
    FreeHostAndSiblings();
    return false;
  }
  return true;
}

/// Fetches the tables of the library that this module started; on failure stops and frees it.
bool FetchTablesOfStartedHost() {
  Host().startedByThisModule = true;
  if (FetchTablesOf(Host().handle)) return true;
  KDXLTerm();
  FreeHostAndSiblings();
  Host().startedByThisModule = false;
  return false;
}

bool LoadInstalledLibraries() {
  if (!HasOwnModuleFileName()) return false;
  const std::optional<std::u16string> converterFolder = ConverterFolder();
  if (!converterFolder) return false;
  CurrentDirectoryGuard currentDirectory;
  currentDirectory.ChangeTo(*converterFolder);
  if (!LoadSiblingLibraries(*converterFolder) || !LoadAndStartHost(DllFolderOf(*converterFolder)))
    return false;
  return FetchTablesOfStartedHost();
}

bool TryLoadHostLibrary() { return SwallowOr(ErrorKinds::Any, "LoadHostLibrary", false, &LoadHostLibrary); }

/// The engine's load result for the engine route: 0 (missing) when no engine loader is set.
int32_t LoadEngine(HostLibraryLoaderState& state) {
  return state.loadEngine == nullptr ? 0 : static_cast<uint8_t>(state.loadEngine(state));
}

}  // namespace

int32_t EnsureHostLibraryLoaded(HostLibraryLoaderState& state, bool loadEngine) {
  int32_t result = 0;
  if (win::FindAtomW(kLoadedAtom) == 0) {
    result = TryLoadHostLibrary() ? 1 : 0;
    state.hostLoadAttempted = true;
    win::AddAtomW(kLoadedAtom);
  }
  return loadEngine ? LoadEngine(state) : result;
}

bool LoadHostLibrary() {
  if (Host().handle != nullptr) return true;
  if (const win::HMODULE loaded = win::GetModuleHandleW(pdf::kHostLibraryFile)) {
    return UseLibraryOfAnotherComponent(loaded);
  }
  return LoadInstalledLibraries();
}

bool IsHostProduct64Bit() {
  static ProcessCached<bool> is64Bit;
  return is64Bit.Get([] { return ReadMachineDword(kInstallerKey, k64BitValue) == 1u; });
}

bool IsHostLibraryStarted() {
  return Host().handle != nullptr && HostTables()[pdf::Table::Core].table != nullptr;
}

void UnloadHostLibrary() {
  Swallow(ErrorKinds::Any, "UnloadHostLibrary", [] {
    ClearHostHfts();
    const win::HMODULE loaded = win::GetModuleHandleW(pdf::kHostLibraryFile);
    const bool ours = loaded != nullptr && loaded == Host().handle && Host().startedByThisModule;
    if (!ours) {
      Host() = HostLibrary{};
      return;
    }
    KDXLTerm();
    FreeHostAndSiblings();
    Host().startedByThisModule = false;
  });
}

void ClearHostLibraryLoadMark() {
  if (const win::ATOM atom = win::FindAtomW(kLoadedAtom)) win::DeleteAtom(atom);
}

}  // namespace vlmx
