#include "module/workflow/security_record_fill.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "module/include/hft_table.h"
#include "module/workflow/permission_word.h"
#include "module/workflow/security_settings.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/security_record.h"
#include "platform/win/code_pages.h"

namespace vlmx {
namespace {

constexpr int32_t kRevision2 = 2;
constexpr int32_t kRevision3 = 3;
constexpr int32_t kRevision4 = 4;
constexpr int32_t kNoRevision = 0;

/// Compatibility levels with effects on the record.
constexpr int32_t kCompatibilityRevision3 = 5;
constexpr int32_t kCompatibilityAes128 = 6;
constexpr int32_t kCompatibilityAes256First = 7;
constexpr int32_t kCompatibilityAes256Last = 9;

std::string InSystemCodePage(std::u16string_view password) {
  bool replaced = false;
  std::string narrow = win::WideToMultiByte(win::CP_ACP, password, &replaced);
  if (replaced) throw UnrepresentablePassword{};
  return narrow;
}

/// The host's form of a password, at most kStoredPasswordBytes of it, into a zeroed field.
void StorePassword(std::u16string_view password, char (&field)[pdf::kPasswordFieldSize]) {
  const std::string narrow = InSystemCodePage(password);
  std::array<char, pdf::DocModel::kPasswordBufferSize> converted{};
  CallHost(pdf::DocModel::ConvertPasswordText, narrow.c_str(), converted.data(),
           static_cast<int32_t>(narrow.size()));
  const size_t length = std::min(strnlen(converted.data(), converted.size()), pdf::kStoredPasswordBytes);
  std::memcpy(field, converted.data(), length);
}

int16_t EncryptMetadataFlag(const SecuritySettings& settings) {
  return settings.leaveMetadataUnencrypted ? 0 : 1;
}

void SetConversionScheme(pdf::StandardSecurityRecord& record, const SecuritySettings& settings) {
  const int32_t level = settings.compatibility;
  record.revision = kRevision2;
  if (level == kCompatibilityRevision3) record.revision = kRevision3;
  if (level == kCompatibilityAes128) record.cipher = pdf::kCipherAes128;
  if (level >= kCompatibilityAes256First && level <= kCompatibilityAes256Last)
    record.cipher = pdf::kCipherAes256;
  if (level >= kCompatibilityAes128 && level <= kCompatibilityAes256Last) {
    record.revision = kRevision4;
    record.encryptMetadata = EncryptMetadataFlag(settings);
  }
}

void SetExportScheme(pdf::StandardSecurityRecord& record, const SecuritySettings& settings) {
  record.revision = kNoRevision;
  if (settings.compatibility >= kCompatibilityAes128) {
    record.revision = kRevision4;
    record.encryptMetadata = EncryptMetadataFlag(settings);
  }
}

}  // namespace

void FillSecurityRecord(pdf::StandardSecurityRecord& record, const SecuritySettings& settings,
                        SecurityRoute route) {
  record = pdf::StandardSecurityRecord{};
  record.permissions = PermissionWord(settings);
  record.keyLength = settings.keyLength;
  if (settings.HasOpenPassword()) {
    StorePassword(settings.openPassword, record.openPassword);
    record.hasOpenPassword = record.hasOpenPasswordAgain = 1;
  }
  if (settings.HasPermissionsPassword()) {
    StorePassword(settings.permissionsPassword, record.permissionsPassword);
    record.hasPermissionsPassword = record.hasPermissionsPasswordAgain = 1;
  }
  if (route == SecurityRoute::Conversion) {
    SetConversionScheme(record, settings);
  } else {
    SetExportScheme(record, settings);
  }
}

}  // namespace vlmx
