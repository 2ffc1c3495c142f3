// The add-in's password and permission settings, as the security steps read them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/addin/setting.h"

namespace com {
class IDispatch;
}

namespace vlmx {

/// The security settings of the add-in's settings object, by dispatch id.
namespace security_setting {
inline constexpr addin::Setting<bool> AllowPrinting{28};
inline constexpr addin::Setting<bool> AllowHighQualityPrinting{29};
inline constexpr addin::Setting<bool> AllowChanges{30};
inline constexpr addin::Setting<bool> AllowAnnotations{31};
inline constexpr addin::Setting<bool> AllowFormFilling{32};
inline constexpr addin::Setting<bool> AllowAssembly{33};
inline constexpr addin::Setting<bool> AllowAccessibility{34};
inline constexpr addin::Setting<bool> AllowCopying{35};
/// The key length in bytes (5 or 16).
inline constexpr addin::Setting<int32_t> KeyLength{36};
inline constexpr addin::Setting<bool> OpenPasswordOn{37};
inline constexpr addin::Setting<bool> PermissionsPasswordOn{38};
inline constexpr addin::Setting<std::u16string> OpenPassword{39};
inline constexpr addin::Setting<std::u16string> PermissionsPassword{40};
inline constexpr addin::Setting<bool> SaveLinearized{45};
inline constexpr addin::Setting<bool> LeaveMetadataUnencrypted{59};
inline constexpr addin::Setting<int32_t> Compatibility{60};
}  // namespace security_setting

/// What the permission word and the security record are made from.
struct SecuritySettings {
  int32_t keyLength = 0;
  bool allowPrinting = true;
  bool allowHighQualityPrinting = true;
  bool allowChanges = true;
  bool allowAnnotations = true;
  bool allowFormFilling = true;
  bool allowAssembly = true;
  bool allowAccessibility = true;
  bool allowCopying = true;
  bool openPasswordOn = false;
  bool permissionsPasswordOn = false;
  std::u16string openPassword;
  std::u16string permissionsPassword;
  bool leaveMetadataUnencrypted = false;
  int32_t compatibility = 0;

  /// Whether an open password is asked for and given.
  bool HasOpenPassword() const { return openPasswordOn && !openPassword.empty(); }
  /// Whether a permissions password is asked for and given.
  bool HasPermissionsPassword() const { return permissionsPasswordOn && !permissionsPassword.empty(); }
};

/// Reads the settings in the order of the conversion's security step: key length, the
/// permissions, the two switches, then the passwords, the metadata flag and the compatibility.
/// A failing read throws com::Error; a null object throws E_POINTER.
SecuritySettings ReadConversionSecuritySettings(com::IDispatch* settings);

/// Reads the settings in the order of the stand-alone security export: the passwords first, the
/// key length a second time before the permissions of the longer keys.
SecuritySettings ReadExportSecuritySettings(com::IDispatch* settings);

}  // namespace vlmx
