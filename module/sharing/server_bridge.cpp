#include "module/sharing/server_bridge.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "module/logging/registry.h"
#include "module/sharing/share_request.h"
#include "platform/cloud/server_bridge.h"
#include "platform/win/module_table.h"
#include "platform/win/registry.h"

namespace vlmx {

namespace {

constexpr char16_t kHostProductKey[] = u"SOFTWARE\\Orvel\\Pendrix Kalvester\\QX";
constexpr char16_t kHostAppPathKey[] =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Pendrix.exe";
constexpr char16_t kInstallerKey[] = u"SOFTWARE\\Orvel\\Orvel Pendrix\\QX\\Installer";
constexpr char16_t k64BitFolder[] = u"x64\\";
// How long shutdown waits for running shares before it takes the bridge away.
constexpr std::chrono::seconds kShareDrainTimeout{60};

std::mutex g_ServerBridgeMutex;
// Set once the process has tried to make the bridge; the bridge is read without the lock after.
std::atomic<bool> g_bServerBridgeSetUp{false};
std::atomic<cloud::IServerBridge*> g_pServerBridge{nullptr};

bool IsHost64Bit() {
  static const bool is64Bit = [] {
    CRegistry registry;
    uint32_t value = 0;
    registry.GetDWORDValue(win::HKEY_LOCAL_MACHINE, kInstallerKey, u"Is64BitProduct", &value, 0);
    return value == 1;
  }();
  return is64Bit;
}

// The folder that holds the cloud-connect library: the 64-bit one lies in "x64" of a 32-bit host.
std::u16string CloudConnectFolder(std::u16string folder) {
  if (folder.empty() || folder.back() != u'\\') folder += u'\\';
  if (!IsHost64Bit()) folder += k64BitFolder;
  return folder;
}

cloud::IServerBridge* CreateBridge() {
  const win::HMODULE library = win::LoadLibraryW(cloud::kCloudConnectLibrary);
  if (library == nullptr) return nullptr;
  const auto create = win::ProcAs<cloud::exports::CreateServerBridgeFn>(
      win::GetProcAddress(library, cloud::exports::kCreateServerBridge));
  if (create == nullptr) return nullptr;
  const cloud::ServerBridgeType::SBridge type = cloud::ServerBridgeType::Default;
  return create(type);
}

cloud::IServerBridge* SetUpBridge() {
  std::u16string folder;
  if (!FindHostInstallFolder(folder)) return nullptr;
  try {
    win::SetDllDirectoryW(CloudConnectFolder(std::move(folder)).c_str());
  } catch (const std::exception&) {
    // The library may still be found on the ordinary search path.
  }
  return CreateBridge();
}

}  // namespace

bool FindHostInstallFolder(std::u16string& folder) {
  folder.clear();
  win::HKEY key = nullptr;
  if (win::RegOpenKeyExW(win::HKEY_LOCAL_MACHINE, kHostProductKey, win::KEY_QUERY_VALUE, &key) == 0) {
    win::RegCloseKey(key);
    CRegistry registry;
    registry.GetStringValue(win::HKEY_LOCAL_MACHINE, kHostProductKey, u"InstallPath", folder, u"");
    return true;
  }
  CRegistry registry;
  return registry.GetStringValue(win::HKEY_LOCAL_MACHINE, kHostAppPathKey, u"Path", folder, u"");
}

cloud::IServerBridge* GetServerBridge() {
  if (g_bServerBridgeSetUp.load(std::memory_order_acquire)) return g_pServerBridge.load();
  const std::lock_guard guard(g_ServerBridgeMutex);
  if (!g_bServerBridgeSetUp.load(std::memory_order_relaxed)) {
    if (g_pServerBridge.load() == nullptr) g_pServerBridge.store(SetUpBridge());
    g_bServerBridgeSetUp.store(true, std::memory_order_release);
  }
  return g_pServerBridge.load();
}

VLMX_CALLS_THE_BRIDGE_LIBRARY void ReleaseServerBridge() {
  WaitForSharesToEnd(kShareDrainTimeout);
  const std::lock_guard guard(g_ServerBridgeMutex);
  if (!g_bServerBridgeSetUp.load()) return;
  delete g_pServerBridge.exchange(nullptr);
  g_bServerBridgeSetUp.store(false, std::memory_order_release);
}

}  // namespace vlmx
