// CopySettingsToAddin: the caller's options become the add-in's settings (actions 0 and 4).
#pragma once

#include <cstdint>

#include "platform/addin/conversion_options.h"
#include "platform/com/dispatch.h"

namespace vlmx {

/// Copies the options into the settings object; 0, or -22 when the options' security object is
/// of the wrong kind. Nothing is copied when either is null. A failing read or write throws.
int32_t CopySettingsToAddin(com::IDispatch* settings, addin::IConversionOptions* options);
/// Copies the passwords and permissions of the security object into the settings.
void CopySecuritySettingsToAddin(com::IDispatch* settings, addin::ISecurityOptions& security);
/// Sets the settings to no security: no passwords, everything allowed.
void ResetAddinSecuritySettings(com::IDispatch* settings);

}  // namespace vlmx
