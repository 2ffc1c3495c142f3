// The policies that allow sharing a PDF through the cloud service.
#pragma once

namespace vlmx {

/// Whether sharing is enabled by policy; read once per process.
bool IsShareEnabled();

/// Whether the share flow skips the new save dialog (only when sharing is enabled).
bool IsNewSaveDialogSkipped();

}  // namespace vlmx
