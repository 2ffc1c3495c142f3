#include "standins/pdflib/security/standard_encryption.h"

#include <cstring>
#include <string>

#include "platform/win/text.h"
#include "standins/pdflib/documents/qpdf_headers.h"
#include "standins/pdflib/fonts/windows_1252.h"

namespace standins::pdflib {
namespace {

namespace bit = pdf::permission;

constexpr int32_t kRevision2 = 2;
constexpr int32_t kRevision3 = 3;
constexpr int32_t kRevision4 = 4;
constexpr int32_t kFortyBitKey = 5;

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

struct Permissions {
  explicit Permissions(uint32_t word) : word(word) {}
  bool Has(uint32_t mask) const { return (word & mask) == mask; }
  qpdf_r3_print_e Printing() const {
    if (!Has(bit::Print)) return qpdf_r3p_none;
    return Has(bit::HighQualityPrint) ? qpdf_r3p_full : qpdf_r3p_low;
  }
  uint32_t word;
};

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
  std::string user = PasswordOf(record.openPassword, record.hasOpenPassword);
  std::string owner = PasswordOf(record.permissionsPassword, record.hasPermissionsPassword);
  const Permissions p(record.permissions);
  const bool encryptMetadata = record.encryptMetadata != 0;
  switch (SchemeOf(record)) {
    case EncryptionScheme::kRc4Revision2:
      writer.setR2EncryptionParametersInsecure(user.c_str(), owner.c_str(), p.Has(bit::Print),
                                               p.Has(bit::Modify), p.Has(bit::Copy), p.Has(bit::Annotate));
      return;
    case EncryptionScheme::kRc4Revision3:
      writer.setR3EncryptionParametersInsecure(user.c_str(), owner.c_str(), p.Has(bit::Accessibility),
                                               p.Has(bit::Copy), p.Has(bit::Assemble), p.Has(bit::Annotate),
                                               p.Has(bit::FillForms), p.Has(bit::Modify), p.Printing());
      return;
    case EncryptionScheme::kAes128Revision4:
      writer.setR4EncryptionParametersInsecure(user.c_str(), owner.c_str(), p.Has(bit::Accessibility),
                                               p.Has(bit::Copy), p.Has(bit::Assemble), p.Has(bit::Annotate),
                                               p.Has(bit::FillForms), p.Has(bit::Modify), p.Printing(),
                                               encryptMetadata, true);
      return;
    case EncryptionScheme::kAes256Revision6:
      user = CodePageToUtf8(user);
      owner = CodePageToUtf8(owner);
      writer.setR6EncryptionParameters(
          user.c_str(), owner.c_str(), p.Has(bit::Accessibility), p.Has(bit::Copy), p.Has(bit::Assemble),
          p.Has(bit::Annotate), p.Has(bit::FillForms), p.Has(bit::Modify), p.Printing(), encryptMetadata);
      return;
  }
}

}  // namespace standins::pdflib
