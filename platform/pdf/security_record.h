// The security record of the Standard (password) security handler, as DocModel::NewSecurityData
// hands it out and DocModel::SetSecurityData takes it back.
//
// The record belongs to the library; a SecurityData handle's value is the record's address. The
// caller clears it, fills it and hands it back; the library encrypts at the next full save.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/pdf/handles.h"

namespace pdf {

/// The size of one password field, and the most bytes of a password that are stored.
inline constexpr std::size_t kPasswordFieldSize = 256;
inline constexpr std::size_t kStoredPasswordBytes = 32;

/// Cipher choices of StandardSecurityRecord::cipher.
inline constexpr int32_t kCipherRc4 = 0;
inline constexpr int32_t kCipherAes128 = 2;
inline constexpr int32_t kCipherAes256 = 6;

/// The Standard handler's record (560 bytes).
struct StandardSecurityRecord {
  uint64_t size = sizeof(StandardSecurityRecord);
  /// 1 when an open (user) password is set, else 0; both words carry the same value.
  int16_t hasOpenPassword = 0;
  int16_t hasOpenPasswordAgain = 0;
  /// The open password, NUL-terminated, as DocModel::ConvertPasswordText made it.
  char openPassword[kPasswordFieldSize] = {};
  int16_t hasPermissionsPassword = 0;
  int16_t hasPermissionsPasswordAgain = 0;
  /// The permissions (owner) password.
  char permissionsPassword[kPasswordFieldSize] = {};
  /// The permissions entry P of the encryption dictionary (bit 1 is the lowest).
  uint32_t permissions = 0;
  /// The key length in bytes (5 or 16).
  int32_t keyLength = 0;
  /// The revision of the Standard handler (0 lets the key length decide between 2 and 3).
  int32_t revision = 0;
  /// 1: the metadata stream is encrypted as well.
  int16_t encryptMetadata = 0;
  int16_t reserved = 0;
  /// kCipherRc4, kCipherAes128 or kCipherAes256.
  int32_t cipher = 0;
  char tail[12] = {};
};

static_assert(sizeof(StandardSecurityRecord) == 560);
static_assert(offsetof(StandardSecurityRecord, openPassword) == 12);
static_assert(offsetof(StandardSecurityRecord, hasPermissionsPassword) == 268);
static_assert(offsetof(StandardSecurityRecord, permissionsPassword) == 272);
static_assert(offsetof(StandardSecurityRecord, permissions) == 528);
static_assert(offsetof(StandardSecurityRecord, keyLength) == 532);
static_assert(offsetof(StandardSecurityRecord, revision) == 536);
static_assert(offsetof(StandardSecurityRecord, encryptMetadata) == 540);
static_assert(offsetof(StandardSecurityRecord, cipher) == 544);

/// The record behind a security handle.
inline StandardSecurityRecord* RecordOf(SecurityData data) {
  return reinterpret_cast<StandardSecurityRecord*>(static_cast<uintptr_t>(data.Value()));
}

/// The security handle of a record.
inline SecurityData SecurityDataOf(StandardSecurityRecord* record) {
  return SecurityData(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(record)));
}

/// Permission bits of StandardSecurityRecord::permissions (ISO 32000-1, table 22).
namespace permission {
inline constexpr uint32_t Print = 1u << 2;
inline constexpr uint32_t Modify = 1u << 3;
inline constexpr uint32_t Copy = 1u << 4;
inline constexpr uint32_t Annotate = 1u << 5;
inline constexpr uint32_t FillForms = 1u << 8;
inline constexpr uint32_t Accessibility = 1u << 9;
inline constexpr uint32_t Assemble = 1u << 10;
inline constexpr uint32_t HighQualityPrint = 1u << 11;
inline constexpr uint32_t All = 0xFFFFFFFFu;
}  // namespace permission

}  // namespace pdf
