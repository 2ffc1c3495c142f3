// Makes the local cloud service present: the cloud-connect library with its bridge factory, and
// the record of what was shared.
#pragma once

#include <vector>

#include "standins/services/share_bridge/local_share_bridge.h"

namespace standins::services {

/// Registers the cloud-connect library; every bridge it makes from then on uses `options`.
void InstallShareService(ShareServiceOptions options);

/// Takes the service away again: its factory makes no bridge from then on; bridges already made
/// stay as they are.
void UninstallShareService();

/// Notes a PDF the service now holds.
void RecordSharedFile(SharedFile file);

/// The PDFs shared since the service was installed, in order.
std::vector<SharedFile> SharedFiles();

}  // namespace standins::services
