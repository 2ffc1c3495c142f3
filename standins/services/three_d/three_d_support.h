// The host's 3D helper library ("Qkalv64.dll"), present when the host installation has its 3D
// component: the install record's value "Install3D" under the converter's key is not 0.
#pragma once

#include <string_view>

namespace standins::services {

/// The helper library and its export, as the host installs them.
inline constexpr std::u16string_view k3DHelperLibrary = u"Qkalv64.dll";
inline constexpr std::string_view k3DSupportExport = "IsPendrix3DInstalled";

/// Registers the helper library when the install record lists the 3D component; true when it
/// did. A process in which it is not registered runs without 3D support.
bool InstallThreeDSupport();

}  // namespace standins::services
