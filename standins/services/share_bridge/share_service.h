// Makes the local cloud service present: the cloud-connect library with its bridge factory, and
// the record of what was shared.
#pragma once

#include <chrono>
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

/// A share began (its link was asked for), or came to its end (its parcel was answered, or a
/// step before failed).
void NoteShareOpened();
void NoteShareClosed();

/// Waits until every share begun has come to its end, or until the timeout; true when all have.
bool WaitForOpenShares(std::chrono::milliseconds timeout);

/// The PDFs shared since the service was installed, in order.
std::vector<SharedFile> SharedFiles();

}  // namespace standins::services
