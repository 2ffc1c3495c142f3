// The process-wide server bridge of the cloud-connect library: loaded on the first share, tried
// once per process, released at shutdown.
#pragma once

#include <string>

namespace cloud {
class IServerBridge;
}

namespace vlmx {

/// The process's bridge, made on the first call; null when the library cannot be found or made
/// (tried again only after ReleaseServerBridge). Any thread.
cloud::IServerBridge* GetServerBridge();

/// Destroys the bridge; waits first (for a bounded time) for the running shares to end, since
/// they use the bridge without a lock.
void ReleaseServerBridge();

/// The host product's install folder, from its own key or from its App Paths entry.
bool FindHostInstallFolder(std::u16string& folder);

}  // namespace vlmx
