// Where the bytes of a compound file live: a file on disk or a byte array in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/com/hresult.h"
#include "platform/com/ptr.h"
#include "platform/com/storage/storage_interfaces.h"

namespace com::docfile {

/// Takes the whole compound file each time its storage is committed.
class Backing {
 public:
  virtual ~Backing() = default;
  /// Replaces the whole content with `bytes`; after a failure the old content is still whole.
  virtual HRESULT Save(std::span<const uint8_t> bytes) = 0;
};

/// A file, replaced through a temporary file beside it and a rename.
std::unique_ptr<Backing> MakeFileBacking(std::string nativePath);
/// A byte array, rewritten in place.
std::unique_ptr<Backing> MakeLockBytesBacking(Ptr<ILockBytes> bytes);

/// The content of a file; `forWriting` also checks that it may be written.
HRESULT LoadFile(const std::string& nativePath, bool forWriting, std::vector<uint8_t>& bytes);
/// The content of a byte array.
HRESULT LoadLockBytes(ILockBytes& source, std::vector<uint8_t>& bytes);

/// The storage code of a failed file operation's errno.
HRESULT StorageErrorFromErrno(int error, HRESULT fallback);

}  // namespace com::docfile
