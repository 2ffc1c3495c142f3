// The registry keys of the host PDF product, its viewer and this module that subsystem 1 reads.
#pragma once

#include <string_view>

namespace vlmx::keys {

/// Feature flags, searched in this order (Software\... under HKEY_LOCAL_MACHINE).
inline constexpr std::u16string_view kViewerFeatureState =
    u"Software\\Orvel\\Pendrix Viewra\\QX\\FeatureState";
inline constexpr std::u16string_view kProductFeatureState =
    u"Software\\Orvel\\Orvel Pendrix\\QX\\FeatureState";

/// Install folders of the viewer and the full product (default values, HKEY_LOCAL_MACHINE).
inline constexpr std::u16string_view kViewerInstallPath = u"Software\\Orvel\\Pendrix Viewra\\QX\\InstallPath";
inline constexpr std::u16string_view kProductInstallPath = u"Software\\Orvel\\Orvel Pendrix\\QX\\InstallPath";

/// The shared log's settings per user (HKEY_CURRENT_USER), for the full product and the viewer.
inline constexpr std::u16string_view kProductLogging = u"Software\\Orvel\\Orvel Pendrix\\QX\\PendLogging";
inline constexpr std::u16string_view kViewerLogging = u"Software\\Orvel\\Pendrix Viewra\\QX\\PendLogging";

/// The host's protected mode per user (HKEY_CURRENT_USER), for the full product and the viewer.
inline constexpr std::u16string_view kProductPrivileged = u"Software\\Orvel\\Orvel Pendrix\\QX\\Privileged";
inline constexpr std::u16string_view kViewerPrivileged = u"Software\\Orvel\\Pendrix Viewra\\QX\\Privileged";

/// The module's own plain log settings (HKEY_CURRENT_USER).
inline constexpr std::u16string_view kModuleGlobalSettings =
    u"Software\\Orvel\\Pendrix\\Vellumix\\QX\\Global\\Settings";

/// The word of the full product and of the viewer in paths and keys.
inline constexpr std::string_view kProductWord = "Pendrix";
inline constexpr std::string_view kViewerWord = "Viewra";

}  // namespace vlmx::keys
