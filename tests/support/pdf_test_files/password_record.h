// A Standard handler record with passwords, for tests that save an encrypted file.
#pragma once

#include <cstring>
#include <string>

#include "platform/pdf/security_record.h"

namespace pdflib_test {

/// An AES-256 record with every permission; an empty password is one that is not set.
inline pdf::StandardSecurityRecord PasswordRecord(const std::string& open, const std::string& permissions) {
  pdf::StandardSecurityRecord record;
  record.hasOpenPassword = record.hasOpenPasswordAgain = open.empty() ? 0 : 1;
  std::strncpy(record.openPassword, open.c_str(), pdf::kStoredPasswordBytes);
  record.hasPermissionsPassword = record.hasPermissionsPasswordAgain = permissions.empty() ? 0 : 1;
  std::strncpy(record.permissionsPassword, permissions.c_str(), pdf::kStoredPasswordBytes);
  record.permissions = pdf::permission::All;
  record.cipher = pdf::kCipherAes256;
  record.encryptMetadata = 1;
  return record;
}

}  // namespace pdflib_test
