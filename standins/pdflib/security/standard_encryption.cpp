#include "standins/pdflib/security/standard_encryption.h"

#include <cstring>
#include <string>

#include "platform/win/text.h"
#include "standins/pdflib/fonts/windows_1252.h"
#include "standins/pdflib/security/encryption_dictionary.h"

namespace standins::pdflib {
namespace {

constexpr int32_t kRevision3 = 3;
constexpr int32_t kRevision4 = 4;
constexpr int32_t kFortyBitKey = 5;

/// Bits 1 and 2 of P are reserved and must be zero (ISO 32000-1, table 22).
constexpr uint32_t kReservedLowBits = 0x3;

/// A password field's bytes up to its terminating zero.
std::string PasswordOf(const char (&field)[pdf::kPasswordFieldSize], int16_t isSet) {
  if (isSet == 0) return {};
  return std::string(field, strnlen(field, sizeof field));
}

/// Revision 6 takes passwords as UTF-8; the record holds them in the system code page.
std::string CodePageToUtf8(const std::string& bytes) {
  std::u16string text;
  for (unsigned char byte : bytes) text.push_back(Windows1252ToUnicode(byte));
  return win::Utf16ToUtf8(text);
}

/// The passwords the file is encrypted with. An open password without a permissions password
/// would leave the permissions password empty, and a reader may open a file with either, so
/// the permissions password is then one that nobody knows.
HandlerPasswords PasswordsOf(const pdf::StandardSecurityRecord& record, EncryptionScheme scheme) {
  HandlerPasswords passwords{PasswordOf(record.openPassword, record.hasOpenPassword),
                             PasswordOf(record.permissionsPassword, record.hasPermissionsPassword)};
  if (scheme == EncryptionScheme::kAes256Revision6) {
    passwords.open = CodePageToUtf8(passwords.open);
    passwords.permissions = CodePageToUtf8(passwords.permissions);
  }
  if (!passwords.open.empty() && passwords.permissions.empty()) passwords.permissions = UnguessablePassword();
  return passwords;
}

}  // namespace

EncryptionScheme SchemeOf(const pdf::StandardSecurityRecord& record) {
  if (record.cipher == pdf::kCipherAes256) return EncryptionScheme::kAes256Revision6;
  // Revision 4 offers RC4 and AES-128 crypt filters; without a cipher choice the handler takes
  // AES-128, since RC4 no longer protects anything.
  if (record.cipher == pdf::kCipherAes128 || record.revision >= kRevision4)
    return EncryptionScheme::kAes128Revision4;
  if (record.revision == kRevision3 || record.keyLength > kFortyBitKey)
    return EncryptionScheme::kRc4Revision3;
  return EncryptionScheme::kRc4Revision2;
}

void ApplyStandardEncryption(QPDFWriter& writer, const pdf::StandardSecurityRecord& record) {
  const EncryptionScheme scheme = SchemeOf(record);
  EncryptionRequest request;
  request.scheme = scheme;
  request.permissions = static_cast<int32_t>(record.permissions & ~kReservedLowBits);
  // Only the crypt filters of revision 4 and later can leave the metadata in the clear.
  request.encryptMetadata = scheme == EncryptionScheme::kRc4Revision2 ||
                            scheme == EncryptionScheme::kRc4Revision3 || record.encryptMetadata != 0;
  EncryptAs(writer, request, PasswordsOf(record, scheme));
}

}  // namespace standins::pdflib
