// What the Standard handler's record asks of qpdf's writer: revision, cipher, passwords and
// permissions.
#pragma once

#include "platform/pdf/security_record.h"

class QPDFWriter;

namespace standins::pdflib {

/// The handler revisions and ciphers that the library writes.
enum class EncryptionScheme {
  kRc4Revision2,  // 40-bit RC4
  kRc4Revision3,  // 128-bit RC4
  kAes128Revision4,
  kAes256Revision6,
};

/// The scheme a record asks for. Revision 0 lets the key length decide; revision 2 cannot carry
/// more than 40 bits, so a longer key gives revision 3; revision 4 without a cipher is AES-128.
EncryptionScheme SchemeOf(const pdf::StandardSecurityRecord& record);

/// Sets the writer's encryption as the record says.
void ApplyStandardEncryption(QPDFWriter& writer, const pdf::StandardSecurityRecord& record);

}  // namespace standins::pdflib
