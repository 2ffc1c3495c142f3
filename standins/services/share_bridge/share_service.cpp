#include "standins/services/share_bridge/share_service.h"

#include <condition_variable>
#include <mutex>

#include "platform/win/module_table.h"
#include "standins/services/share_bridge/server_bridge_class.h"

namespace standins::services {

namespace {

struct ShareService {
  std::mutex lock;
  bool installed = false;
  ShareServiceOptions options;
  std::vector<SharedFile> shared;
  int32_t openShares = 0;
  std::condition_variable sharesEnded;
};

ShareService& Service() {
  static ShareService service;
  return service;
}

}  // namespace

void InstallShareService(ShareServiceOptions options) {
  {
    ShareService& service = Service();
    const std::lock_guard guard(service.lock);
    service.installed = true;
    service.options = std::move(options);
    service.shared.clear();
  }
  win::RegisterBuiltinModule(cloud::kCloudConnectLibrary, CloudConnectExports());
}

// A library that is loaded stays loaded, so its factory is told to make no bridge as well.
void UninstallShareService() {
  {
    ShareService& service = Service();
    const std::lock_guard guard(service.lock);
    service.installed = false;
  }
  win::RemoveBuiltinModule(cloud::kCloudConnectLibrary);
}

void RecordSharedFile(SharedFile file) {
  ShareService& service = Service();
  const std::lock_guard guard(service.lock);
  service.shared.push_back(std::move(file));
}

void NoteShareOpened() {
  ShareService& service = Service();
  const std::lock_guard guard(service.lock);
  ++service.openShares;
}

void NoteShareClosed() {
  ShareService& service = Service();
  const std::lock_guard guard(service.lock);
  if (--service.openShares == 0) service.sharesEnded.notify_all();
}

bool WaitForOpenShares(std::chrono::milliseconds timeout) {
  ShareService& service = Service();
  std::unique_lock guard(service.lock);
  return service.sharesEnded.wait_for(guard, timeout, [&] { return service.openShares <= 0; });
}

std::vector<SharedFile> SharedFiles() {
  ShareService& service = Service();
  const std::lock_guard guard(service.lock);
  return service.shared;
}

}  // namespace standins::services

// Every kind of bridge is the local one.
cloud::IServerBridge* cloud::CServerBridgeFactory::CreateServerBridge(const ServerBridgeType::SBridge& type) {
  (void)type;
  standins::services::ShareService& service = standins::services::Service();
  const std::lock_guard guard(service.lock);
  return service.installed ? new standins::services::LocalShareBridge(service.options) : nullptr;
}
