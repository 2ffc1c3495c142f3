#include "module/workflow/security_settings.h"

#include "module/workflow/dispatch_call.h"
#include "platform/com/error.h"

namespace vlmx {
namespace {

namespace id = security_setting;

com::IDispatch* Required(com::IDispatch* settings) {
  if (settings == nullptr) throw com::Error(com::E_POINTER, "no settings object");
  return settings;
}

void ReadPasswords(com::IDispatch* object, SecuritySettings& settings) {
  settings.openPassword = GetSetting(object, id::OpenPassword);
  settings.permissionsPassword = GetSetting(object, id::PermissionsPassword);
}

void ReadLaterSettings(com::IDispatch* object, SecuritySettings& settings) {
  settings.leaveMetadataUnencrypted = GetSetting(object, id::LeaveMetadataUnencrypted);
  settings.compatibility = GetSetting(object, id::Compatibility);
}

}  // namespace

SecuritySettings ReadConversionSecuritySettings(com::IDispatch* object) {
  Required(object);
  SecuritySettings settings;
  settings.keyLength = GetSetting(object, id::KeyLength);
  settings.allowChanges = GetSetting(object, id::AllowChanges);
  settings.allowPrinting = GetSetting(object, id::AllowPrinting);
  settings.allowHighQualityPrinting = GetSetting(object, id::AllowHighQualityPrinting);
  settings.allowAnnotations = GetSetting(object, id::AllowAnnotations);
  settings.allowCopying = GetSetting(object, id::AllowCopying);
  settings.allowAccessibility = GetSetting(object, id::AllowAccessibility);
  settings.allowFormFilling = GetSetting(object, id::AllowFormFilling);
  settings.allowAssembly = GetSetting(object, id::AllowAssembly);
  settings.openPasswordOn = GetSetting(object, id::OpenPasswordOn);
  settings.permissionsPasswordOn = GetSetting(object, id::PermissionsPasswordOn);
  ReadPasswords(object, settings);
  ReadLaterSettings(object, settings);
  return settings;
}

SecuritySettings ReadExportSecuritySettings(com::IDispatch* object) {
  Required(object);
  SecuritySettings settings;
  ReadPasswords(object, settings);
  settings.allowAnnotations = GetSetting(object, id::AllowAnnotations);
  settings.allowChanges = GetSetting(object, id::AllowChanges);
  settings.keyLength = GetSetting(object, id::KeyLength);
  settings.allowPrinting = GetSetting(object, id::AllowPrinting);
  settings.allowHighQualityPrinting = GetSetting(object, id::AllowHighQualityPrinting);
  settings.allowCopying = GetSetting(object, id::AllowCopying);
  settings.allowAccessibility = GetSetting(object, id::AllowAccessibility);
  settings.keyLength = GetSetting(object, id::KeyLength);
  settings.allowFormFilling = GetSetting(object, id::AllowFormFilling);
  settings.allowAssembly = GetSetting(object, id::AllowAssembly);
  settings.openPasswordOn = GetSetting(object, id::OpenPasswordOn);
  settings.permissionsPasswordOn = GetSetting(object, id::PermissionsPasswordOn);
  ReadLaterSettings(object, settings);
  return settings;
}

}  // namespace vlmx
