/*
 * Makes a writer encrypt with a dictionary computed here. EncryptAs picks the version numbers,
 * derives the password strings, writes the dictionary as text into a tiny PDF, opens that with
 * qpdf and copies its encryption parameters to the writer. The same random identifier must go into
 * the derivation and into the trailer's /ID, because up to revision 4 it is part of the key; with
 * two different values the open password would not fit.
 */
#include "standins/pdflib/security/encryption_dictionary.h"

#include <cstdio>
#include <string>
#include <vector>

#include "standins/pdflib/documents/qpdf_headers.h"

namespace standins::pdflib {
namespace {

constexpr size_t kUnguessableBytes = 16;
constexpr size_t kIdentifierBytes = 16;
constexpr int kBitsPerByte = 8;

/// The handler's version, revision and key of a scheme; AES schemes name their crypt filter.
struct HandlerVersion {
  int v;
  int r;
  int keyBytes;
  const char* cryptFilter;
};

// Gives V, R and the key length in bytes, which Dictionary writes in bits: 5 becomes /Length 40,
// 16 becomes 128 and 32 becomes 256.
HandlerVersion VersionOf(EncryptionScheme scheme) {
  switch (scheme) {
    case EncryptionScheme::kRc4Revision2:
      return {1, 2, 5, nullptr};
    case EncryptionScheme::kRc4Revision3:
      return {2, 3, 16, nullptr};
    case EncryptionScheme::kAes128Revision4:
      return {4, 4, 16, "AESV2"};
    case EncryptionScheme::kAes256Revision6:
      break;
  }
  return {5, 6, 32, "AESV3"};
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  QUtil::initializeWithRandomBytes(reinterpret_cast<unsigned char*>(bytes.data()), count);
  return bytes;
}

// Hexadecimal form lets arbitrary bytes stand in the text without escaping: the bytes 28 00 become
// <2800>.
std::string Hex(const std::string& bytes) { return "<" + QUtil::hex_encode(bytes) + ">"; }

/// The password-derived strings of the dictionary.
struct DerivedStrings {
  std::string o, u, oe, ue, perms;
};

// Revision 6 fills all five strings, while earlier ones leave oe, ue and perms empty. The
// passwords go in as C strings and so end at their first zero byte.
DerivedStrings Derive(const HandlerVersion& version, const EncryptionRequest& request,
                      const HandlerPasswords& passwords, const std::string& id1) {
  DerivedStrings derived;
  if (version.r >= 6) {
    // Required by the call but not used afterwards: qpdf recovers the key when it opens the small
    // file.
    std::string key;
    QPDF::compute_encryption_parameters_V5(passwords.open.c_str(), passwords.permissions.c_str(), version.v,
                                           version.r, version.keyBytes, request.permissions,
                                           request.encryptMetadata, id1, key, derived.o, derived.u,
                                           derived.oe, derived.ue, derived.perms);
  } else {
    QPDF::compute_encryption_O_U(passwords.open.c_str(), passwords.permissions.c_str(), version.v, version.r,
                                 version.keyBytes, request.permissions, request.encryptMetadata, id1,
                                 derived.o, derived.u);
  }
  return derived;
}

std::string CryptFilterEntries(const HandlerVersion& version, bool encryptMetadata) {
  // RC4 schemes have no crypt filter, so they get no /EncryptMetadata entry either.
  if (version.cryptFilter == nullptr) return {};
  return " /CF << /StdCF << /AuthEvent /DocOpen /CFM /" + std::string(version.cryptFilter) + " /Length " +
         std::to_string(version.keyBytes) + " >> >> /StmF /StdCF /StrF /StdCF /EncryptMetadata " +
         (encryptMetadata ? "true" : "false");
}

std::string Dictionary(const HandlerVersion& version, const EncryptionRequest& request,
                       const DerivedStrings& derived) {
  std::string dictionary = "<< /Filter /Standard /V " + std::to_string(version.v) + " /R " +
                           std::to_string(version.r) + " /Length " +
                           std::to_string(version.keyBytes * kBitsPerByte) + " /P " +
                           std::to_string(request.permissions) + " /O " + Hex(derived.o) + " /U " +
                           Hex(derived.u) + CryptFilterEntries(version, request.encryptMetadata);
  if (version.r >= 6)
    dictionary += " /OE " + Hex(derived.oe) + " /UE " + Hex(derived.ue) + " /Perms " + Hex(derived.perms);
  return dictionary + " >>";
}

/// A file with no pages whose trailer holds the dictionary; its cross-reference table is exact,
/// so qpdf reads it without repair.
std::string FileWith(const std::string& dictionary, const std::string& id1) {
  // The order fixes the object numbers, index plus one: the dictionary must stay third to match
  // /Encrypt 3 0 R in the trailer.
  const std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                            "<< /Type /Pages /Kids [] /Count 0 >>", dictionary};
  std::string file = "%PDF-1.7\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(file.size());
    file += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t xref = file.size();
  file += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t offset : offsets) {
    // A cross-reference entry is exactly 20 bytes, plus one for the terminating zero. The first
    // object follows the 9-byte header, so its entry starts with 0000000009.
    char line[21];
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
    file += line;
  }
  file += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R /Encrypt 3 0 R /ID [" +
          Hex(id1) + " " + Hex(id1) + "] >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return file;
}

}  // namespace

std::string UnguessablePassword() { return QUtil::hex_encode(RandomBytes(kUnguessableBytes)); }

void EncryptAs(QPDFWriter& writer, const EncryptionRequest& request, const HandlerPasswords& passwords) {
  const HandlerVersion version = VersionOf(request.scheme);
  const std::string id1 = RandomBytes(kIdentifierBytes);
  const std::string file =
      FileWith(Dictionary(version, request, Derive(version, request, passwords, id1)), id1);
  QPDF source;
  source.setSuppressWarnings(true);
  // qpdf reads from the string's memory without copying it, so the string must outlive the source.
  // Opening with the open password gives qpdf the key that the next call copies; an empty one
  // works as the empty user password.
  source.processMemoryFile("encryption", file.data(), file.size(), passwords.open.c_str());
  writer.copyEncryptionParameters(source);
}

}  // namespace standins::pdflib
