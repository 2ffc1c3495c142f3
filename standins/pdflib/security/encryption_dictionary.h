// The Standard handler's encryption dictionary, computed here from the passwords and the
// permission word, for qpdf's writer to copy. qpdf's own setters keep the accessibility bit
// set from revision 4 on; this way the permission word is written as the record gives it.
#pragma once

#include <cstdint>
#include <string>

#include "standins/pdflib/security/standard_encryption.h"

class QPDFWriter;

namespace standins::pdflib {

/// The two passwords as the handler's revision takes them (bytes, or UTF-8 for revision 6).
struct HandlerPasswords {
  std::string open;
  std::string permissions;
};

/// What the file is encrypted with, besides its passwords.
struct EncryptionRequest {
  EncryptionScheme scheme = EncryptionScheme::kAes256Revision6;
  /// The P entry as written, bits 1 and 2 clear.
  int32_t permissions = 0;
  bool encryptMetadata = true;
};

/// A password of 128 random bits as 32 hexadecimal digits, for a file that nobody may lift the
/// permissions of; it is never stored.
std::string UnguessablePassword();

/// Makes the writer encrypt as asked: the dictionary is computed, carried in a small file that
/// qpdf opens with the open password, and copied from there.
void EncryptAs(QPDFWriter& writer, const EncryptionRequest& request, const HandlerPasswords& passwords);

}  // namespace standins::pdflib
