// Opening and creating compound files: on disk by Windows path, or in a byte array in memory.
//
// A storage reads the whole compound file when it is opened and writes the whole file again when
// its changes are committed: into a temporary file beside it that then replaces it, so that a
// failed commit leaves the old file whole. In direct mode every Commit (of the root, a
// sub-storage or a stream) writes the file, and so does the release of the last object on a root
// that has uncommitted changes; in transacted mode only the root's Commit does.
#pragma once

#include <cstdint>

#include "platform/com/storage/storage_interfaces.h"

namespace com {

/// Opens the compound file at a Windows path. `priority` and `exclude` must be null. Errors:
/// STG_E_FILENOTFOUND, STG_E_PATHNOTFOUND, STG_E_ACCESSDENIED, STG_E_FILEALREADYEXISTS (the
/// file is not a compound file), STG_E_INVALIDHEADER, STG_E_DOCFILECORRUPT, STG_E_INVALIDFLAG.
HRESULT StgOpenStorage(const char16_t* path, IStorage* priority, STGM mode, const char16_t* const* exclude,
                       uint32_t reserved, IStorage** storage);

/// Creates a compound file at a Windows path and writes it empty at once. Without STGM_CREATE an
/// existing file gives STG_E_FILEALREADYEXISTS; with it the file is replaced.
HRESULT StgCreateDocfile(const char16_t* path, STGM mode, uint32_t reserved, IStorage** storage);

/// S_OK when the file at a Windows path starts with the compound-file signature, S_FALSE when it
/// does not, STG_E_FILENOTFOUND when it cannot be read.
HRESULT StgIsStorageFile(const char16_t* path);

/// Opens the compound file held in a byte array; commits write the array.
HRESULT StgOpenStorageOnILockBytes(ILockBytes* bytes, IStorage* priority, STGM mode,
                                   const char16_t* const* exclude, uint32_t reserved, IStorage** storage);

/// Creates an empty compound file in a byte array (which is overwritten).
HRESULT StgCreateDocfileOnILockBytes(ILockBytes* bytes, STGM mode, uint32_t reserved, IStorage** storage);

/// A new byte array in memory, holding a copy of `size` bytes at `initial` (may be null for 0).
HRESULT CreateILockBytesOnMemory(const void* initial, uint64_t size, ILockBytes** bytes);

}  // namespace com
